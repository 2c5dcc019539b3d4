/*
 * Keeps a numbered list of open dialogs and draws each as a panel with one or two buttons. The
 * three show methods differ only in the choices they hand to Open, which assigns the ID, builds
 * the view, traces the dialog and adds it to m_open. A click goes through Answer, which closes the
 * dialog first and then reports to the TLDialogManager on the host. A dismissal uses Close alone,
 * so no report follows it.
 */
#include "sdk/TLDesktopDialogBackend.h"

#include "sdk/TLDesktopDialogButton.h"
#include "sdk/TLDesktopUi.h"
#include "sdk/TLDialogManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

constexpr float kPanelWidth = 600;
constexpr float kPanelHeight = 400;
constexpr float kMargin = 24;
constexpr float kButtonHeight = 76;

const engine::Color kBackdrop{0, 0, 0, 0.6f};
const engine::Color kPanel{0.97f, 0.97f, 0.97f, 1};
const engine::Color kInk{0.13f, 0.13f, 0.13f, 1};
const engine::Color kConfirm{0.2f, 0.5f, 0.85f, 1};
const engine::Color kDecline{0.55f, 0.55f, 0.58f, 1};
const engine::Color kLabel{1, 1, 1, 1};

using UI = TLDesktopUi;

std::vector<std::string> Labels(const TLDesktopDialogBackend::OpenDialog& dialog) {
    std::vector<std::string> labels;
    for (const auto& choice : dialog.choices)
        labels.push_back(choice.label);
    return labels;
}

} // namespace

TLDesktopDialogBackend::TLDesktopDialogBackend(engine::GameObject& host) : m_host(&host) {}

std::int32_t TLDesktopDialogBackend::ShowDialog(const std::string& title, const std::string& msg) {
    return Open(title, msg, {{DefaultButton, true}});
}

// The only button does not submit, so pressing it reports a cancel, unlike the default button of
// ShowDialog.
std::int32_t TLDesktopDialogBackend::ShowDialogClose(const std::string& title, const std::string& msg,
                                                     const std::string& close) {
    return Open(title, msg, {{close, false}});
}

// The order of the choices is the order on screen, with the confirming button on the left.
std::int32_t TLDesktopDialogBackend::ShowDialogOK(const std::string& title, const std::string& msg,
                                                  const std::string& ok, const std::string& close) {
    return Open(title, msg, {{ok, true}, {close, false}});
}

void TLDesktopDialogBackend::DissmissDialog(std::int32_t id) {
    Close(id, "dismiss");
}

// The check comes first so that a second answer for the same ID returns false and reports nothing.
// Closing before reporting means the manager's handler finds this dialog already off the list and
// may open another.
bool TLDesktopDialogBackend::Answer(std::int32_t id, bool submit) {
    const auto open =
        std::find_if(m_open.begin(), m_open.end(), [id](const OpenDialog& d) { return d.id == id; });
    if (open == m_open.end()) return false;
    Close(id, submit ? "submit" : "cancel");
    Report(id, submit);
    return true;
}

std::int32_t TLDesktopDialogBackend::Open(const std::string& title, const std::string& msg,
                                          std::vector<Choice> choices) {
    // IDs start at 1 and are not reused by this object, so a late answer cannot hit a newer
    // dialog.
    OpenDialog dialog{m_nextId++, title, msg, std::move(choices), {}};
    // Built before the dialog is moved into the list, so the view reference travels with it.
    // Without a world there is no view, but the dialog is still listed, traced and open to Answer.
    BuildView(dialog);
    TraceDialog(dialog, "open", nullptr);
    m_open.push_back(std::move(dialog));
    return m_open.back().id;
}

void TLDesktopDialogBackend::Close(std::int32_t id, const char* how) {
    const auto open =
        std::find_if(m_open.begin(), m_open.end(), [id](const OpenDialog& d) { return d.id == id; });
    if (open == m_open.end()) return;
    // Moved out before the erase, which would invalidate the element; the view and the texts for
    // the trace are still needed afterwards.
    const OpenDialog dialog = std::move(*open);
    m_open.erase(open);
    if (engine::GameObject* view = dialog.view.Get()) {
        // Hidden now, so that a picture taken in the same frame no longer shows it.
        view->SetActive(false);
        if (engine::World* world = engine::World::Current()) world->Destroy(*view);
    }
    TraceDialog(dialog, "close", how);
}

// The manager is looked up at each report and gets the ID as decimal text, such as "7". If the
// host or its manager is gone, the answer is dropped.
void TLDesktopDialogBackend::Report(std::int32_t id, bool submit) {
    engine::GameObject* host = m_host.Get();
    TLDialogManager* manager = host ? host->GetComponent<TLDialogManager>() : nullptr;
    if (!manager) return;
    if (submit)
        manager->OnSubmit(std::to_string(id));
    else
        manager->OnCancel(std::to_string(id));
}

void TLDesktopDialogBackend::TraceDialog(const OpenDialog& dialog, const char* action,
                                         const char* how) const {
    if (!engine::Trace::Enabled()) return;
    nlohmann::json fields{{"action", action},
                          {"id", dialog.id},
                          {"title", dialog.title},
                          {"msg", dialog.msg},
                          {"buttons", Labels(dialog)}};
    // `how` is null when a dialog opens, so only closing entries carry an "answer": submit, cancel
    // or dismiss.
    if (how) fields["answer"] = how;
    engine::Trace::Emit("dialog", std::move(fields));
}

// All dialogs share one canvas, made on first need and made again if the old one no longer exists.
engine::GameObject* TLDesktopDialogBackend::EnsureCanvas() {
    if (engine::GameObject* canvas = m_canvas.Get()) return canvas;
    engine::World* world = engine::World::Current();
    engine::GameObject* host = m_host.Get();
    if (!world || !host) return nullptr;
    engine::GameObject& canvas = UI::MakeCanvas(*world, CanvasName, *host, CanvasSortingOrder);
    m_canvas = engine::Ref<engine::GameObject>(&canvas);
    return &canvas;
}

void TLDesktopDialogBackend::BuildView(OpenDialog& dialog) {
    engine::GameObject* canvas = EnsureCanvas();
    engine::World* world = engine::World::Current();
    if (!canvas || !world) return;

    // The backdrop covers the screen, so that the game below takes no clicks.
    engine::RectTransform& backdrop = UI::MakeRect(*world, "Dialog" + std::to_string(dialog.id), *canvas);
    UI::Stretch(backdrop);
    UI::AddImage(backdrop, kBackdrop);
    // Close finds the picture through this reference; panel, texts and buttons all sit below the
    // backdrop and go with it.
    dialog.view = engine::Ref<engine::GameObject>(&backdrop.gameObject());

    engine::RectTransform& panel = UI::MakeRect(*world, "Panel", backdrop.gameObject());
    panel.sizeDelta = {kPanelWidth, kPanelHeight};
    UI::AddImage(panel, kPanel);

    engine::RectTransform& title = UI::MakeRect(*world, "Title", panel.gameObject());
    // The offsets are insets from the panel's edges: the title runs from 400 - 24 - 56 = 320 up to
    // 376 units above the panel's bottom.
    UI::Stretch(title, {kMargin, kPanelHeight - kMargin - 56}, {-kMargin, -kMargin});
    UI::AddText(title, dialog.title, 30, kInk);

    engine::RectTransform& message = UI::MakeRect(*world, "Message", panel.gameObject());
    // Fills the space between buttons and title, from 2 * 24 + 76 = 124 up to 400 - 24 - 64 = 312,
    // which leaves 8 units below the title.
    UI::Stretch(message, {kMargin, 2 * kMargin + kButtonHeight}, {-kMargin, -kMargin - 64});
    UI::AddText(message, dialog.msg, 26, kInk);

    const float count = static_cast<float>(dialog.choices.size());
    // Margins at both sides and between buttons come off first. Two buttons get (600 - 48 - 24) /
    // 2 = 264 units each, the second starting at x = 312; a single one gets 552. There must be at
    // least one choice, as the show methods ensure.
    const float buttonWidth = (kPanelWidth - 2 * kMargin - (count - 1) * kMargin) / count;
    for (std::size_t i = 0; i < dialog.choices.size(); ++i) {
        const Choice& choice = dialog.choices[i];
        engine::RectTransform& button =
            UI::MakeRect(*world, "Button" + std::to_string(i), panel.gameObject());
        button.anchorMin = button.anchorMax = {0, 0};
        button.pivot = {0, 0};
        button.sizeDelta = {buttonWidth, kButtonHeight};
        button.SetAnchoredPosition({kMargin + static_cast<float>(i) * (buttonWidth + kMargin), kMargin});
        UI::AddImage(button, choice.submits ? kConfirm : kDecline);
        auto* click = button.gameObject().AddComponent<TLDesktopDialogButton>();
        // ID and flag are captured by value because `dialog` and `choice` are references that do
        // not outlast this build. The backend is held weakly, so a click after its end does
        // nothing.
        click->onClick = [self = weak_from_this(), id = dialog.id, submits = choice.submits] {
            if (auto backend = self.lock()) backend->Answer(id, submits);
        };

        engine::RectTransform& label = UI::MakeRect(*world, "Label", button.gameObject());
        UI::Stretch(label);
        UI::AddText(label, choice.label, 28, kLabel);
    }
}
