#pragma once

#include "framework/core/ScreenAdaptationEnum.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
class Camera;
class GameObject;
class Scene;
} // namespace engine

class TLAudioManager;
class TLDirectorGo;
class TLEngineConfig;
class TLEventManager;
class TLInputModule;
class TLLaunchApp;
class TLSchedule;
class TLUICanvas;

using SceneIsReadyHandle = engine::Delegate<void()>;
using EscapeButtonHandle = engine::Delegate<void()>;
using LoadSceneHandle = engine::Delegate<void()>;

// Boot cannot go on: the settings asset or the launcher is missing.
class TLBootError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The matched axis and scales the director derives from the screen once at boot.
struct TLScreenAdaptation {
    float matchWidthOrHeight = 0;
    float uiScale = 1;
    float cameraSize = 5;
};

// The framework's root: creates the process-wide services, adapts the screen, prepares each
// active scene's main camera, and runs the late per-frame tick.
class TLDirector {
public:
    static inline TLDirector* SP = nullptr;
    static inline engine::MulticastDelegate<> SceneIsReadyMethod;
    static inline engine::MulticastDelegate<> EscapeButtonMethod;

    static constexpr const char* Application_EnterBackground = "Application_EnterBackground";
    static constexpr const char* Application_EnterForeground = "Application_EnterForeground";
    static constexpr const char* MissingConfigMessage = "Resources文件夹下没有引擎配置文件!";
    static constexpr const char* MissingLauncherMessage = "你没有设置游戏启动类!";

    // Runs once before the first scene loads. Throws TLBootError when boot cannot go on.
    static void Initialize();
    // Ends the run: the director and its services are gone afterwards (tests, the app's exit).
    static void Shutdown();

    TLDirector();
    ~TLDirector();
    TLDirector(const TLDirector&) = delete;
    TLDirector& operator=(const TLDirector&) = delete;

    void LoadScene(const std::string& sceneName, LoadSceneHandle handle = {});
    engine::RoutineId StartRoutine(engine::Routine routine, std::string name = {});
    void StopRoutine(engine::RoutineId routine);
    void StopRoutine(const std::string& methodName);

    engine::Scene* CurScene() const;
    const TLEngineConfig* EngineConfig() const { return m_EngineConfig.get(); }
    float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    float UIScale() const { return m_UIScale; }
    float CameraSize() const { return m_CameraSize; }
    engine::Camera* MainCamera() const;
    TLDirectorGo* Root() const;
    // The one input module, on the director's host; null only once the host is gone.
    TLInputModule* InputModule() const;
    // The persistent root UI canvas; null when the content has no "TLUICanvas" template.
    TLUICanvas* UICanvas() const;

    static TLScreenAdaptation CalculateScreenAdaptation(engine::Vec2 reference, ScreenAdaptationEnum mode,
                                                        float width, float height);

    // Called by TLDirectorGo.
    void Tick();
    void OnApplicationPause(bool pause);
    void OnApplicationQuit();

private:
    void _init();
    void _calculateScreenAdaptation();
    void _createUICanvas();
    void _createLauncher();
    void _onActiveSceneChanged(engine::Scene* cur, engine::Scene* next);
    void _addSceneRaycaster(engine::GameObject& cameraObject);
    engine::Routine LoadSceneThenCall(std::string sceneName, LoadSceneHandle handle);

    engine::Ref<TLDirectorGo> m_Root;
    engine::Ref<TLInputModule> m_TLInputModule;
    engine::Ref<TLUICanvas> m_TLUICanvas;
    engine::Ref<engine::Camera> m_MainCamera;
    // Held: a cache clear or a new content root while the director runs leaves it as it booted.
    std::shared_ptr<TLEngineConfig> m_EngineConfig;
    float m_MatchWidthOrHeight = 0;
    float m_CameraSize = 5;
    float m_UIScale = 1;
    engine::Ref<engine::Scene> m_curScene;

    std::unique_ptr<TLEventManager> m_eventManager;
    std::unique_ptr<TLSchedule> m_schedule;
    std::unique_ptr<TLAudioManager> m_audioManager;
    int m_destroyedListener = 0;
};
