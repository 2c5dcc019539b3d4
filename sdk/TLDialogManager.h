#pragma once

#include "sdk/ITLDialogBackend.h"
#include "sdk/TLNativeDialog.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// The bridge to the native dialog library: each show call opens a native dialog and keeps its
// record under the ID the library answers; the library reports the pressed button through
// OnSubmit or OnCancel, and the record's handler hears it once.
class TLDialogManager : public engine::Component {
public:
    static constexpr const char* ObjectName = "TLDialogManager";
    static constexpr const char* UndefinedIdMessage = "undefined id:";

    // The bridge, made on first use on a persistent object named "TLDialogManager"; null
    // when there is no running world to hold it.
    static TLDialogManager* SP();
    // The bridge if it has been made, without making it.
    static TLDialogManager* Existing();

    // The texts of a rating request, in the system language.
    std::string DisLable;
    std::string OKLable;
    std::string CancelLable;

    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<TLNativeDialog> ShowDialog(const std::string& title, const std::string& msg,
                                               TLDialogHandle handle);
    std::shared_ptr<TLNativeDialog> ShowDialogClose(const std::string& title, const std::string& msg,
                                                    const std::string& close, TLDialogHandle handle);
    std::shared_ptr<TLNativeDialog> ShowDialogOK(const std::string& title, const std::string& msg,
                                                 const std::string& ok, const std::string& close,
                                                 TLDialogHandle handle);
    // Closes the dialog; its handler hears false.
    void DissmissDialog(std::int32_t id);

    // The native library's reports, with the dialog ID as decimal text.
    void OnSubmit(const std::string& idStr);
    void OnCancel(const std::string& idStr);

    bool IsOpen(std::int32_t id) const { return _delegates.count(id) != 0; }
    std::size_t OpenCount() const { return _delegates.size(); }

    // The native library where a Java VM is attached, else the desktop stand-in, unless another
    // back end was set.
    ITLDialogBackend& Backend();
    std::shared_ptr<ITLDialogBackend> SharedBackend();
    void SetBackend(std::shared_ptr<ITLDialogBackend> backend);

    // OnSubmit and OnCancel by name: the native library reports through the engine's Java messages.
    static void Register();

private:
    void ChooseRatingTexts();
    std::shared_ptr<TLNativeDialog> MakeDialog(const std::string& title, const std::string& msg,
                                               const std::string& close, TLDialogHandle handle);
    std::shared_ptr<TLNativeDialog> Keep(std::shared_ptr<TLNativeDialog> dialog, std::int32_t id);
    void Answer(const std::string& idStr, bool submitted);
    // Forgets the dialog and tells its handler, once.
    void Finish(std::int32_t id, bool submitted);

    std::map<std::int32_t, std::shared_ptr<TLNativeDialog>> _delegates;
    std::shared_ptr<ITLDialogBackend> m_backend;
};
