#pragma once

#include "sdk/ITLDialogBackend.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The native dialog library on a desktop: it numbers the dialogs, writes each opened and closed
// one to the trace, and draws the open ones above everything on a canvas of their own. A click
// on a button (or Answer, for scripts) closes the dialog and reports to the TLDialogManager on
// the host object, as the native library does. Made with make_shared: the buttons hold it weakly.
class TLDesktopDialogBackend : public ITLDialogBackend,
                               public std::enable_shared_from_this<TLDesktopDialogBackend> {
public:
    static constexpr const char* CanvasName = "TLDialogCanvas";
    // The single button of a dialog opened without button texts.
    static constexpr const char* DefaultButton = "OK";
    static constexpr int CanvasSortingOrder = 32767;

    struct Choice {
        std::string label;
        bool submits = false;
    };
    struct OpenDialog {
        std::int32_t id = 0;
        std::string title;
        std::string msg;
        std::vector<Choice> choices;
        engine::Ref<engine::GameObject> view;
    };

    explicit TLDesktopDialogBackend(engine::GameObject& host);
    TLDesktopDialogBackend(const TLDesktopDialogBackend&) = delete;
    TLDesktopDialogBackend& operator=(const TLDesktopDialogBackend&) = delete;

    std::int32_t ShowDialog(const std::string& title, const std::string& msg) override;
    std::int32_t ShowDialogClose(const std::string& title, const std::string& msg,
                                 const std::string& close) override;
    std::int32_t ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                              const std::string& close) override;
    void DissmissDialog(std::int32_t id) override;

    // Oldest first.
    const std::vector<OpenDialog>& OpenDialogs() const { return m_open; }
    const OpenDialog* Newest() const { return m_open.empty() ? nullptr : &m_open.back(); }
    // Presses the dialog's confirming (or cancelling) button; false when it is not open.
    bool Answer(std::int32_t id, bool submit);

private:
    std::int32_t Open(const std::string& title, const std::string& msg, std::vector<Choice> choices);
    void Close(std::int32_t id, const char* how);
    void Report(std::int32_t id, bool submit);
    void TraceDialog(const OpenDialog& dialog, const char* action, const char* how) const;
    engine::GameObject* EnsureCanvas();
    void BuildView(OpenDialog& dialog);

    engine::Ref<engine::GameObject> m_host;
    engine::Ref<engine::GameObject> m_canvas;
    std::vector<OpenDialog> m_open;
    std::int32_t m_nextId = 1;
};
