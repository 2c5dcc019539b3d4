#pragma once

#include "sdk/ITLDialogBackend.h"

#include "engine/platform/JavaClass.h"

#include <optional>

// The native dialog library on a phone: the static methods of
// "com.moravel.tlnative.dialog.TLDialogManager". The library reports the pressed button to the
// object "TLDialogManager" through the engine's Java messages. A show call that fails answers
// the ID -1 (no dialog opened).
class TLDialogBackendAndroid : public ITLDialogBackend {
public:
    static constexpr const char* ClassName = "com.moravel.tlnative.dialog.TLDialogManager";

    // No value when the library's class is missing (logged).
    static std::optional<TLDialogBackendAndroid> Create();
    explicit TLDialogBackendAndroid(engine::JavaClass library) : m_Library(std::move(library)) {}

    std::int32_t ShowDialog(const std::string& title, const std::string& msg) override;
    std::int32_t ShowDialogClose(const std::string& title, const std::string& msg,
                                 const std::string& close) override;
    std::int32_t ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                              const std::string& close) override;
    void DissmissDialog(std::int32_t id) override;

private:
    engine::JavaClass m_Library;
};
