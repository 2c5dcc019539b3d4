#pragma once

#include "engine/core/MulticastDelegate.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/WorldState.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;

// Where scenes and templates come from; the resources layer provides the real ones.
struct WorldSources {
    std::function<bool(const std::string& name)> sceneExists;
    // Builds a whole scene, or returns null and fills `error`; never a half scene.
    std::function<std::unique_ptr<Scene>(const std::string& name, std::string& error)> buildScene;
    std::function<std::unique_ptr<GameObject>(const std::string& path, std::string& error)> buildTemplate;
    // Starts readying what the scene will need (its pictures), so that building it later is quicker.
    std::function<void(const std::string& name)> preloadScene;
};

// Extra work that engine services slot into the frame.
enum class FramePhase { ReadInput, EventSystem, Animate, Render };

// The running game: loaded scenes, the persistent scene, the frame loop, deferred destruction.
// There is one current world; it is what components reach through World::Current().
class World {
public:
    explicit World(WorldSources sources = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }

    // ---- scenes
    // Requests a load that replaces every loaded scene at the start of the next frame.
    // An unknown name logs one line and changes nothing.
    void LoadScene(const std::string& name);
    // Readies what a scene about to be loaded needs (a level's next one, while the win is shown);
    // LoadScene does it too. Changes nothing a run shows, only how soon the load is done.
    void PreloadScene(const std::string& name);
    bool HasPendingLoad() const { return pendingScene_.has_value(); }
    Scene* ActiveScene() const { return activeScene_; }
    Scene& PersistentScene() const { return *persistent_; }
    // Fired as (previous, next) when a newly loaded scene becomes active; previous is null
    // when it was unloaded by the same load.
    MulticastDelegate<Scene*, Scene*> activeSceneChanged;

    // ---- objects
    // A new empty object at the roots of the active scene (or under `parent`), live at once.
    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Builds a template by resource path under `parent` (or at the active scene's roots).
    GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
    // Takes ownership of a detached object and makes it live under `parent` or in the active scene.
    GameObject& Adopt(std::unique_ptr<GameObject> object, GameObject* parent = nullptr);
    // Destruction happens at the end of the frame; children go with their parent.
    void Destroy(Object& object);
    // Moves a root object to the persistent scene so that it survives scene loads.
    void DontDestroyOnLoad(GameObject& object);
    GameObject* FindWithTag(std::string_view tag) const;
    void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    // An object by path from the roots of the loaded scenes ("Canvas/Panel").
    GameObject* FindByPath(std::string_view path) const;

    // ---- frame
    void AddPhaseHook(FramePhase phase, std::function<void()> hook);
    // Runs one whole frame of `unscaledDelta` seconds.
    void Frame(float unscaledDelta);
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    RoutineRunner& Routines() { return routines_; }

    // This world's state of type T (a WorldState), made on first use, destroyed after the
    // world's objects, newest first.
    template <class T> T& State() {
        static const std::size_t index = WorldState::NextTypeIndex();
        if (index >= states_.size()) states_.resize(index + 1);
        if (!states_[index]) {
            states_[index] = std::make_unique<T>();
            stateOrder_.push_back(index);
        }
        return static_cast<T&>(*states_[index]);
    }
    // The current world's state of type T, or null without a current world.
    template <class T> static T* CurrentState() { return current_ ? &current_->State<T>() : nullptr; }

    // ---- life-cycle plumbing used by GameObject and Component
    bool IsLive(const GameObject& object) const;
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void AwakeComponent(Component& component);
    void RefreshEnabledState(Component& component);

private:
    void ApplyPendingLoad();
    void UnloadScenes();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunHooks(FramePhase phase);
    void ProcessDestroyQueue();
    void DestroyTreeNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RunDestroyHooks(GameObject& object);
    void RunDestroyHooks(Component& component);
    void RunDestroyHooks(Scene& scene);
    void CollectLiveComponents(std::vector<Component*>& out) const;
    template <class F> void ForEachLiveComponent(F&& f);

    static inline World* current_ = nullptr;
    WorldSources sources_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::optional<std::string> pendingScene_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::function<void()>> hooks_[4];
    std::vector<Component*> scratch_;
    RoutineRunner routines_;
    std::vector<std::unique_ptr<WorldState>> states_; // by type index
    std::vector<std::size_t> stateOrder_;             // indices in order of creation
};

} // namespace engine
