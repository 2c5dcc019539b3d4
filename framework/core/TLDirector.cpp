/*
 * Boots the framework and then runs it. Initialize builds the one director, whose constructor
 * makes a persistent host object; _init then creates the managers, the canvas and the launcher in
 * a fixed order and publishes each manager through its static SP. After that, Tick drives the
 * managers, _onActiveSceneChanged fits each new main camera to the size computed at boot, and
 * routines run on the host. The director owns the managers, and its destructor withdraws their SP
 * pointers before they are freed.
 */
#include "framework/core/TLDirector.h"

#include "framework/audio/TLAudioManager.h"
#include "framework/core/TLDirectorGo.h"
#include "framework/core/TLEngineConfig.h"
#include "framework/core/TLEventManager.h"
#include "framework/core/TLLaunchApp.h"
#include "framework/core/TLSchedule.h"
#include "framework/input/TL2DRaycaster.h"
#include "framework/input/TLInputModule.h"
#include "framework/ui/TLUICanvas.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/events/Physics2DEventRaycaster.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

namespace {
// The owning pointer, built on first use; SP is only a plain copy of the address it holds.
std::unique_ptr<TLDirector>& Instance() {
    static std::unique_ptr<TLDirector> director;
    return director;
}
} // namespace

// SP is set before _init runs, so that code started from there, such as the launcher, can already
// reach the director. A call while SP is set does nothing.
void TLDirector::Initialize() {
    if (SP) return;
    Instance() = std::make_unique<TLDirector>();
    SP = Instance().get();
    SP->_init();
}

// The two callbacks outlive the director, so they are cleared here; otherwise the old handlers
// would still run after the next Initialize.
void TLDirector::Shutdown() {
    Instance().reset();
    SP = nullptr;
    SceneIsReadyMethod.Clear();
    EscapeButtonMethod.Clear();
}

// Builds only the host object and its input components; the managers wait for _init.
TLDirector::TLDirector() {
    engine::World* world = engine::World::Current();
    if (!world) throw TLBootError("the director needs a running world");
    engine::GameObject& host = world->CreateGameObject(TLDirectorGo::ObjectName);
    auto* go = host.AddComponent<TLDirectorGo>();
    // A plain back pointer. The host may outlive the director, so the destructor sets it to null.
    go->m_Director = this;
    m_Root = engine::Ref<TLDirectorGo>(go);
    // The event system first: the module finds it on its own object when it is enabled.
    host.AddComponent<engine::EventSystem>();
    m_TLInputModule = engine::Ref<TLInputModule>(host.AddComponent<TLInputModule>());
    host.SetHideInHierarchy(true);
    world->DontDestroyOnLoad(host);
}

// The managers are still alive while this body runs. It first cuts the ways into them, namely the
// listener, the scene delegate, the host's back pointer and the SPs, and the members are freed
// afterwards.
TLDirector::~TLDirector() {
    if (m_destroyedListener) engine::Component::RemoveDestroyedListener(m_destroyedListener);
    if (engine::World* world = engine::World::Current())
        world->activeSceneChanged.Remove(
            engine::Delegate<void(engine::Scene*, engine::Scene*)>::Bind<&TLDirector::_onActiveSceneChanged>(
                this));
    if (TLDirectorGo* go = m_Root.Get()) go->m_Director = nullptr;
    // Each SP is cleared only while it still names this director's own manager.
    if (TLEventManager::SP == m_eventManager.get()) TLEventManager::SP = nullptr;
    if (TLSchedule::SP == m_schedule.get()) TLSchedule::SP = nullptr;
    if (TLAudioManager::SP == m_audioManager.get()) TLAudioManager::SP = nullptr;
}

// The order matters: the launcher comes last because StartUp may load a scene, and
// _onActiveSceneChanged then needs the config, the camera size and the canvas.
void TLDirector::_init() {
    // 1. The settings asset; without it nothing else is created.
    m_EngineConfig = engine::Resources::Hold<TLEngineConfig>(TLEngineConfig::TLEngineConfigFileName);
    if (!m_EngineConfig) throw TLBootError(MissingConfigMessage);

    // 2-3. The event bus and the scheduler.
    m_eventManager = std::make_unique<TLEventManager>();
    TLEventManager::SP = m_eventManager.get();
    m_schedule = std::make_unique<TLSchedule>();
    TLSchedule::SP = m_schedule.get();
    // A dead component must never be called back: drop whatever it registered.
    m_destroyedListener = engine::Component::AddDestroyedListener([](const engine::Component& c) {
        const TLOwner owner(&c);
        // The listener captures nothing and finds the managers through SP on each call, so one
        // that is already gone is skipped.
        if (TLEventManager::SP) TLEventManager::SP->RemoveAllEvent(owner);
        if (TLSchedule::SP) TLSchedule::SP->RemoveAllSchedule(owner);
    });

    // 4. The audio manager, its sources on the persistent host so that music crosses scenes.
    m_audioManager = std::make_unique<TLAudioManager>(m_Root->gameObject());
    TLAudioManager::SP = m_audioManager.get();

    // 5. Scene activation.
    engine::World::Current()->activeSceneChanged.Add(
        engine::Delegate<void(engine::Scene*, engine::Scene*)>::Bind<&TLDirector::_onActiveSceneChanged>(
            this));

    // 6. Screen adaptation.
    _calculateScreenAdaptation();

    // 7. The persistent UI canvas.
    _createUICanvas();

    // 8. The launcher.
    _createLauncher();
}

// Picks the axis to match and derives the UI scale and camera size from it. With reference
// 1920x1080 and FixHeight, a 1024x768 screen has aspect 0.75; 1080 / 0.75 = 1440 is below 1920, so
// width is matched, the scale is 1920 / 1024 = 1.875 and the camera size is 0.75 * 1920 / 200 =
// 7.2. A 16:9 screen gives exactly 1920, and the tie goes to height with size 5.4.
TLScreenAdaptation TLDirector::CalculateScreenAdaptation(engine::Vec2 reference, ScreenAdaptationEnum mode,
                                                         float width, float height) {
    const float aspect = height / width;
    const bool matchHeight = mode == ScreenAdaptationEnum::FixHeight ? reference.y / aspect >= reference.x
                                                                     : reference.x / aspect > reference.y;
    TLScreenAdaptation result;
    float cameraHeight = 0;
    if (matchHeight) {
        result.matchWidthOrHeight = 1;
        result.uiScale = reference.y / height;
        cameraHeight = reference.y;
    } else {
        result.matchWidthOrHeight = 0;
        result.uiScale = reference.x / width;
        cameraHeight = aspect * reference.x;
    }
    result.cameraSize = cameraHeight / 200.0f;
    return result;
}

// Reads the screen size once, during boot; cameras of later scenes reuse the stored m_CameraSize.
void TLDirector::_calculateScreenAdaptation() {
    const TLScreenAdaptation a = CalculateScreenAdaptation(
        m_EngineConfig->ReferenceResolution(), m_EngineConfig->GetScreenAdaptationEnum(),
        static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    m_MatchWidthOrHeight = a.matchWidthOrHeight;
    m_UIScale = a.uiScale;
    m_CameraSize = a.cameraSize;
}

void TLDirector::_createUICanvas() {
    static constexpr const char* kTemplate = "TLUICanvas";
    // A content folder without the canvas still boots; panels then have nowhere to attach.
    if (!engine::Resources::Exists(kTemplate)) {
        engine::Log::Warning("No UI canvas: the content has no template 'TLUICanvas'");
        return;
    }
    engine::World* world = engine::World::Current();
    engine::GameObject* object = world->Instantiate(kTemplate);
    if (!object) return;
    auto* canvas = object->GetComponent<TLUICanvas>();
    if (!canvas) {
        engine::Log::Error("The template 'TLUICanvas' has no TLUICanvas component on its root");
        world->Destroy(*object);
        return;
    }
    // Stored before init runs, so UICanvas() already returns the canvas during that call.
    m_TLUICanvas = engine::Ref<TLUICanvas>(canvas);
    world->DontDestroyOnLoad(*object);
    canvas->init();
}

void TLDirector::_createLauncher() {
    // The config names the class to create. The pointer is local, so the director keeps no hold on
    // the launcher after StartUp returns.
    std::shared_ptr<TLLaunchApp> launcher = engine::TypeRegistry::Instance().Create<TLLaunchApp>(
        m_EngineConfig->AssemblyName(), m_EngineConfig->LaunchClassName());
    if (!launcher) throw TLBootError(MissingLauncherMessage);
    launcher->StartUp();
}

void TLDirector::_onActiveSceneChanged(engine::Scene*, engine::Scene* next) {
    m_curScene = engine::Ref<engine::Scene>(next);
    engine::World* world = engine::World::Current();
    engine::GameObject* cameraObject = world ? world->FindWithTag("MainCamera") : nullptr;
    // Done before the camera check, so a tagged object without a camera still gets its raycasters.
    if (cameraObject && m_EngineConfig->SceneEventSystem()) _addSceneRaycaster(*cameraObject);
    engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (!camera) {
        engine::Log::Warning("Scene '" + (next ? next->Name() : std::string()) +
                             "' has no object tagged MainCamera with a camera; its camera is not prepared");
        m_MainCamera.Reset();
    } else {
        m_MainCamera = engine::Ref<engine::Camera>(camera);
        camera->orthographic = true;
        camera->orthographicSize = m_CameraSize;
        if (TLUICanvas* canvas = m_TLUICanvas.Get()) canvas->SetCamera(camera);
        // The clip distance is measured from the camera, so its z is taken off: far 100 with the
        // camera at -10 gives 110.
        camera->farClipPlane = m_EngineConfig->CameraFar() - m_EngineConfig->CameraPosZ;
        const engine::Vec3 at = camera->transform().Position();
        camera->transform().SetPosition({at.x, at.y, m_EngineConfig->CameraPosZ});
    }
    // Runs even when no camera was found, so handlers must allow for a null MainCamera().
    if (!SceneIsReadyMethod.Empty()) SceneIsReadyMethod.Invoke();
}

void TLDirector::_addSceneRaycaster(engine::GameObject& cameraObject) {
    static constexpr int kMaxRayIntersections = 32;
    // An existing raycaster keeps its own limit; only one added here gets 32.
    if (!cameraObject.GetComponent<TL2DRaycaster>())
        cameraObject.AddComponent<TL2DRaycaster>()->maxRayIntersections = kMaxRayIntersections;
    // The bridge that puts the camera's 2D raycaster in front of the event system.
    if (!cameraObject.GetComponent<engine::Physics2DEventRaycaster>())
        cameraObject.AddComponent<engine::Physics2DEventRaycaster>();
}

// Events run first, then schedules, then audio, so an effect stopped by either of the first two
// can be cleaned up in the same tick. Escape is handled last.
void TLDirector::Tick() {
    if (m_eventManager) m_eventManager->Update();
    if (m_schedule) m_schedule->Update(engine::Time::DeltaTime());
    if (m_audioManager) m_audioManager->Update();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !EscapeButtonMethod.Empty())
        EscapeButtonMethod.Invoke();
}

// Focus and pause must agree before an event is sent: a pause that arrives while the application
// still has focus sends nothing.
void TLDirector::OnApplicationPause(bool pause) {
    if (!m_eventManager) return;
    const bool focused = engine::Application::IsFocused();
    if (focused && !pause) {
        m_eventManager->ExecuteEvent(Application_EnterForeground);
    } else if (!focused && pause) {
        m_eventManager->ExecuteEvent(Application_EnterBackground);
    }
}

// Quitting sends the background event too, so its listeners must cope with being called again if
// the application was already in the background.
void TLDirector::OnApplicationQuit() {
    if (m_eventManager) m_eventManager->ExecuteEvent(Application_EnterBackground);
}

void TLDirector::LoadScene(const std::string& sceneName, LoadSceneHandle handle) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    if (!handle) {
        world->LoadScene(sceneName);
        return;
    }
    // Runs on the persistent host, so the routine's owner survives the scene change.
    StartRoutine(LoadSceneThenCall(sceneName, handle));
}

// Both parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the wait.
engine::Routine TLDirector::LoadSceneThenCall(std::string sceneName, LoadSceneHandle handle) {
    engine::World::Current()->LoadScene(sceneName);
    // The handler is held back until the frame ends instead of running straight after the load
    // call.
    co_await engine::Wait::EndOfFrame();
    handle();
}

// Returns 0 when the host is gone, and the routine is then dropped without being started.
engine::RoutineId TLDirector::StartRoutine(engine::Routine routine, std::string name) {
    TLDirectorGo* go = m_Root.Get();
    return go ? go->StartRoutine(std::move(routine), std::move(name)) : 0;
}

void TLDirector::StopRoutine(engine::RoutineId routine) {
    if (TLDirectorGo* go = m_Root.Get()) go->StopRoutine(routine);
}

void TLDirector::StopRoutine(const std::string& methodName) {
    if (TLDirectorGo* go = m_Root.Get()) go->StopRoutine(std::string_view(methodName));
}

engine::Scene* TLDirector::CurScene() const {
    return m_curScene.Get();
}
engine::Camera* TLDirector::MainCamera() const {
    return m_MainCamera.Get();
}
TLDirectorGo* TLDirector::Root() const {
    return m_Root.Get();
}
TLInputModule* TLDirector::InputModule() const {
    return m_TLInputModule.Get();
}
TLUICanvas* TLDirector::UICanvas() const {
    return m_TLUICanvas.Get();
}
