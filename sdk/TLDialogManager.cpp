/*
 * Opens dialogs through a replaceable back end and matches each answer to the handler waiting for
 * it. A show call builds a record, asks the back end for an ID and stores the record under it.
 * Reports come back as text, are parsed, and end in Finish, as do dismissals and reused IDs, so
 * removing the record and calling the handler happen in one place. The map of open records is the
 * only measure of whether a dialog is open.
 */
#include "sdk/TLDialogManager.h"

#include "sdk/TLDesktopDialogBackend.h"
#include "sdk/android/TLDialogBackendAndroid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/platform/JavaVm.h"
#include "engine/platform/Platform.h"
#include "engine/resources/TypeBuilder.h"

#include <charconv>
#include <utility>

namespace {

engine::Ref<TLDialogManager>& Instance() {
    static engine::Ref<TLDialogManager> instance;
    return instance;
}

// Accepts the whole text or nothing: "12" gives 12, while "", "12a", "+12" and "2147483648" fail.
// "-1" parses, but no record is stored under a negative ID, so Answer still turns it down.
bool ParseId(const std::string& text, std::int32_t& id) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc() && ptr == end;
}

} // namespace

TLDialogManager* TLDialogManager::Existing() {
    return Instance().Get();
}

// The reference is stored only after the component has been added, so code that runs during
// AddComponent does not yet find the bridge through Existing.
TLDialogManager* TLDialogManager::SP() {
    if (TLDialogManager* existing = Existing()) return existing;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::GameObject& host = world->CreateGameObject(ObjectName);
    world->DontDestroyOnLoad(host);
    auto* manager = host.AddComponent<TLDialogManager>();
    Instance() = engine::Ref<TLDialogManager>(manager);
    return manager;
}

void TLDialogManager::Awake() {
    ChooseRatingTexts();
}

// Handlers of dialogs still open are dropped without an answer. A record the game still holds
// stays valid, but its ID no longer counts as open here.
void TLDialogManager::OnDestroy() {
    // The world is taking the bridge down: no handler may run against a dead scene.
    _delegates.clear();
    m_backend.reset();
}

// Runs once, from Awake, so a language changed later is not picked up. Any language other than the
// two tested gets the English texts.
void TLDialogManager::ChooseRatingTexts() {
    const engine::SystemLanguage language = engine::Platform::GetSystemLanguage();
    const bool chinese =
        language == engine::SystemLanguage::Chinese || language == engine::SystemLanguage::ChineseSimplified;
    DisLable =
        chinese ? "您喜欢这个游戏吗？请给这款游戏评分吧！" : "Do you like this game？Please rate this game！";
    OKLable = chinese ? "立刻评价" : "OK";
    CancelLable = chinese ? "残忍拒绝" : "Cancel";
}

ITLDialogBackend& TLDialogManager::Backend() {
    return *SharedBackend();
}

// The choice is made on first use and kept. Where a Java VM is present but the Android library
// cannot be created, the desktop back end steps in, so the result is not null. A caller that holds
// the pointer keeps the back end alive even if SetBackend replaces it meanwhile.
std::shared_ptr<ITLDialogBackend> TLDialogManager::SharedBackend() {
    if (m_backend) return m_backend;
    if (engine::JavaVm::Available()) {
        if (auto library = TLDialogBackendAndroid::Create())
            m_backend = std::make_shared<TLDialogBackendAndroid>(std::move(*library));
    }
    if (!m_backend) m_backend = std::make_shared<TLDesktopDialogBackend>(gameObject());
    return m_backend;
}

// Null is allowed: the next use then chooses a back end afresh. Dialogs already open keep their
// records, and later dismissals go to the new back end.
void TLDialogManager::SetBackend(std::shared_ptr<ITLDialogBackend> backend) {
    m_backend = std::move(backend);
}

std::shared_ptr<TLNativeDialog> TLDialogManager::MakeDialog(const std::string& title, const std::string& msg,
                                                            const std::string& close, TLDialogHandle handle) {
    auto dialog = std::make_shared<TLNativeDialog>();
    dialog->Title = title;
    dialog->Msg = msg;
    dialog->Close = close;
    dialog->Handle = std::move(handle);
    return dialog;
}

// Gives the record its ID and makes it reachable for answers. With a negative ID the caller still
// gets a record, but it is not stored and its handler is not called. Until the record is stored, a
// report for its ID would be logged as undefined.
std::shared_ptr<TLNativeDialog> TLDialogManager::Keep(std::shared_ptr<TLNativeDialog> dialog,
                                                      std::int32_t id) {
    dialog->ID = id;
    if (id < 0) {
        engine::Log::Warning("The native dialog library opened no dialog for \"" + dialog->Msg + "\"");
        return dialog;
    }
    // A reused ID would orphan the open record's handler: it hears a cancel first.
    if (IsOpen(id)) Finish(id, false);
    _delegates[id] = dialog;
    return dialog;
}

std::shared_ptr<TLNativeDialog> TLDialogManager::ShowDialog(const std::string& title, const std::string& msg,
                                                            TLDialogHandle handle) {
    auto dialog = MakeDialog(title, msg, {}, std::move(handle));
    return Keep(std::move(dialog), Backend().ShowDialog(title, msg));
}

std::shared_ptr<TLNativeDialog> TLDialogManager::ShowDialogClose(const std::string& title,
                                                                 const std::string& msg,
                                                                 const std::string& close,
                                                                 TLDialogHandle handle) {
    auto dialog = MakeDialog(title, msg, close, std::move(handle));
    return Keep(std::move(dialog), Backend().ShowDialogClose(title, msg, close));
}

// The text of the confirming button goes to the back end only; the record's Ok stays empty.
std::shared_ptr<TLNativeDialog> TLDialogManager::ShowDialogOK(const std::string& title,
                                                              const std::string& msg, const std::string& ok,
                                                              const std::string& close,
                                                              TLDialogHandle handle) {
    auto dialog = MakeDialog(title, msg, close, std::move(handle));
    return Keep(std::move(dialog), Backend().ShowDialogOK(title, msg, ok, close));
}

void TLDialogManager::DissmissDialog(std::int32_t id) {
    // The back end closes first, and the record is looked up afterwards: if the back end reports
    // the cancel during this call, the record is already gone and the handler is not called a
    // second time.
    Backend().DissmissDialog(id);
    if (IsOpen(id))
        Finish(id, false);
    else
        engine::Log::Warning(UndefinedIdMessage + std::to_string(id));
}

void TLDialogManager::OnSubmit(const std::string& idStr) {
    Answer(idStr, true);
}

void TLDialogManager::OnCancel(const std::string& idStr) {
    Answer(idStr, false);
}

void TLDialogManager::Answer(const std::string& idStr, bool submitted) {
    std::int32_t id = 0;
    // A late or repeated report ends here with a warning, since the first answer has removed the
    // record.
    if (!ParseId(idStr, id) || !IsOpen(id)) {
        engine::Log::Warning(UndefinedIdMessage + idStr);
        return;
    }
    Finish(id, submitted);
}

// The ID must be open: the lookup is not checked, so each caller tests IsOpen first. The local
// pointer keeps the record alive after the erase, and since the map is settled before the handler
// runs, the handler may open or dismiss other dialogs.
void TLDialogManager::Finish(std::int32_t id, bool submitted) {
    auto found = _delegates.find(id);
    std::shared_ptr<TLNativeDialog> dialog = std::move(found->second);
    _delegates.erase(found);
    // Cleared before the call: a handler that reaches the bridge again cannot run twice.
    TLDialogHandle handle = std::exchange(dialog->Handle, nullptr);
    if (handle) handle(submitted);
}

void TLDialogManager::Register() {
    engine::TypeBuilder<TLDialogManager>("TLDialogManager")
        .Method("OnSubmit", &TLDialogManager::OnSubmit)
        .Method("OnCancel", &TLDialogManager::OnCancel);
}
