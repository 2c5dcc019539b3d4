#pragma once

#include <cstdint>
#include <string>

// The native dialog library as TLDialogManager reaches it. Each show call opens a dialog and
// answers its ID; the library later reports the pressed button to the bridge's OnSubmit or
// OnCancel with that ID.
class ITLDialogBackend {
public:
    virtual ~ITLDialogBackend() = default;

    virtual std::int32_t ShowDialog(const std::string& title, const std::string& msg) = 0;
    virtual std::int32_t ShowDialogClose(const std::string& title, const std::string& msg,
                                         const std::string& close) = 0;
    virtual std::int32_t ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                                      const std::string& close) = 0;
    // Closes the dialog without reporting anything.
    virtual void DissmissDialog(std::int32_t id) = 0;
};
