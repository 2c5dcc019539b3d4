/*
 * Runs the game's objects through their lives, from scene load to destruction, and drives the
 * frame that calls their components. Loading a scene and destroying an object are only requests
 * while a frame runs: Frame applies the load at its start and empties the destroy queue at its
 * end. Three flags on the component, awoken_, enableSent_ and started_, record which hooks it has
 * had; the activation, update and teardown paths all read them to keep the hooks paired. Teardown
 * keeps one order: hooks first, then routines are dropped, then the objects are freed.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

// Lists parents before children. An inactive object hides its whole subtree, but disabled
// components are listed too, so callers test enableSent_ themselves.
void CollectTree(GameObject& object, std::vector<Component*>& out) {
    if (!object.ActiveSelf()) return;
    for (const auto& c : object.Components()) out.push_back(c.get());
    for (const auto& child : object.Children()) CollectTree(*child, out);
}

// Depth first, the object before its children, so the outermost match of a branch wins. Nothing
// under an inactive object is found.
GameObject* FindTagged(const GameObject& object, std::string_view tag) {
    if (!object.ActiveSelf()) return nullptr;
    if (object.CompareTag(tag)) return const_cast<GameObject*>(&object);
    for (const auto& child : object.Children())
        if (GameObject* found = FindTagged(*child, tag)) return found;
    return nullptr;
}

void CollectTagged(const GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
    if (!object.ActiveSelf()) return;
    if (object.CompareTag(tag)) out.push_back(const_cast<GameObject*>(&object));
    for (const auto& child : object.Children()) CollectTagged(*child, tag, out);
}
} // namespace

World::World(WorldSources sources)
    : sources_(std::move(sources)), persistent_(std::make_unique<Scene>(kPersistentSceneName)) {
    // IsLive asks for a loaded scene, so persistent objects come alive even before the first scene
    // load.
    persistent_->SetLoaded(true);
    current_ = this;
}

World::~World() {
    // The teardown's hooks reach this world's state even when another world was made since.
    World* const previous = current_;
    current_ = this;
    // Objects die with their hooks run, persistent ones last, as at the end of a real run.
    UnloadScenes();
    RunDestroyHooks(*persistent_);
    // Routines go while the persistent objects that may host them still exist.
    routines_.Clear();
    persistent_.reset();
    // States go after all objects, since a component may still reach one while it dies. With
    // states A then B created, B is reset first.
    for (auto it = stateOrder_.rbegin(); it != stateOrder_.rend(); ++it)
        states_[*it].reset();
    // Another world that was current gets its place back; if this one was current, there is none
    // afterwards.
    current_ = previous == this ? nullptr : previous;
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(const std::string& name) {
    // A missing sceneExists source counts as an unknown scene.
    if (!sources_.sceneExists || !sources_.sceneExists(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not in the content's Scenes folder");
        return;
    }
    // The last request wins: asking for A and then B within one frame loads only B.
    pendingScene_ = name;
    PreloadScene(name);
}

void World::PreloadScene(const std::string& name) {
    if (sources_.preloadScene && sources_.sceneExists && sources_.sceneExists(name))
        sources_.preloadScene(name);
}

// Builds the new scene before touching the old ones, so a failed build logs an error and leaves
// the running scenes as they were.
void World::ApplyPendingLoad() {
    if (!pendingScene_) return;
    const std::string name = std::move(*pendingScene_);
    // Cleared before any hook runs, so a LoadScene call made by a hook during this load is kept
    // for the next frame.
    pendingScene_.reset();
    std::string error;
    std::unique_ptr<Scene> scene = sources_.buildScene ? sources_.buildScene(name, error) : nullptr;
    if (!scene) {
        Log::Error("Scene '" + name + "' couldn't be loaded: " + error);
        return;
    }
    UnloadScenes();
    if (Trace::Enabled()) Trace::Emit("scene_load", {{"scene", name}});
    Scene* next = scene.get();
    scenes_.push_back(std::move(scene));
    // Must come before the activation below: what an Awake creates in this scene is only brought
    // alive by Adopt if the scene counts as loaded.
    next->SetLoaded(true);
    activeScene_ = next;
    if (Trace::Enabled()) Trace::Emit("scene_active", {{"scene", name}});
    // Listeners are told before any object of the new scene has had its Awake.
    activeSceneChanged.Invoke(nullptr, next);
    // Walks a copy of the roots, because hooks may add more; Adopt activates those itself.
    std::vector<GameObject*> roots;
    next->GetRootGameObjects(roots);
    for (GameObject* root : roots)
        if (root->GetScene() == next && root->ActiveSelf()) ActivateTree(*root);
}

// Runs the hooks of every scene before freeing any, so a hook in one scene can still reach objects
// in another.
void World::UnloadScenes() {
    for (auto& scene : scenes_) {
        RunDestroyHooks(*scene);
        scene->SetLoaded(false);
    }
    routines_.DropOrphans(); // while the hosts still exist: a routine's frame may reach its host
    scenes_.clear();
    activeScene_ = nullptr;
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateGameObject(std::string name, GameObject* parent) {
    return Adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject& World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    // Kept because the move below empties the unique_ptr.
    GameObject* raw = object.get();
    if (parent) {
        parent->AdoptChild(std::move(object));
    } else {
        // Without an active scene, as before the first load, the object joins the persistent
        // scene.
        Scene* scene = activeScene_ ? activeScene_ : persistent_.get();
        scene->AddRoot(std::move(object));
    }
    // Under a parent that is not live or not active, the object stays dormant and gets no hooks
    // yet.
    if (IsLive(*raw) && raw->ActiveInHierarchy()) ActivateTree(*raw);
    return *raw;
}

GameObject* World::Instantiate(const std::string& templatePath, GameObject* parent) {
    std::string error;
    std::unique_ptr<GameObject> object = sources_.buildTemplate ? sources_.buildTemplate(templatePath, error) : nullptr;
    if (!object) {
        Log::Error("Template '" + templatePath + "' couldn't be instantiated: " + error);
        return nullptr;
    }
    return &Adopt(std::move(object), parent);
}

// Only marks and queues; ProcessDestroyQueue does the work. The mark makes a second call do
// nothing and holds back an OnEnable or Start not yet sent.
void World::Destroy(Object& object) {
    if (object.IsDestroying()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        go->MarkDestroying();
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (c == &c->gameObject().transform()) {
            Log::Warning("Destroying the transform of " + c->gameObject().Name() + " is not allowed");
            return;
        }
        c->MarkDestroying();
    } else {
        return;
    }
    // Queued as a Ref, which reads as null if the object is freed before its turn, for example
    // along with its parent.
    destroyQueue_.emplace_back(&object);
}

// Moves ownership between the two root lists without running any life-cycle hook here. An object
// already in the persistent scene is left alone.
void World::DontDestroyOnLoad(GameObject& object) {
    if (object.Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.Path());
        return;
    }
    Scene* scene = object.GetScene();
    if (!scene || scene == persistent_.get()) return;
    std::unique_ptr<GameObject> owned = scene->DetachRoot(object);
    if (owned) persistent_->AddRoot(std::move(owned));
}

// Loaded scenes are searched before the persistent one, so a scene's object wins over a persistent
// one with the same tag.
GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& scene : scenes_)
        for (const auto& root : scene->Roots())
            if (GameObject* found = FindTagged(*root, tag)) return found;
    for (const auto& root : persistent_->Roots())
        if (GameObject* found = FindTagged(*root, tag)) return found;
    return nullptr;
}

void World::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (const auto& scene : scenes_)
        for (const auto& root : scene->Roots()) CollectTagged(*root, tag, out);
    for (const auto& root : persistent_->Roots()) CollectTagged(*root, tag, out);
}

GameObject* World::FindByPath(std::string_view path) const {
    for (const auto& scene : scenes_)
        if (GameObject* found = scene->FindByPath(path)) return found;
    return persistent_->FindByPath(path);
}

// ---------------------------------------------------------------- life cycle

bool World::IsLive(const GameObject& object) const {
    const Scene* scene = object.GetScene();
    return scene && scene->IsLoaded();
}

// Awake runs once, even for a disabled component; OnEnable follows only if the component is
// enabled on an active object.
void World::AwakeComponent(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so that an activation started from inside Awake doesn't run it
        // again.
        c.awoken_ = true;
        c.Awake();
    }
    // Tested after Awake, which may itself have disabled the component, deactivated its object or
    // asked for its destruction.
    if (c.enabled_ && !c.enableSent_ && c.gameObject().ActiveInHierarchy() && !c.IsDestroying()) {
        c.enableSent_ = true;
        c.OnEnable();
    }
}

void World::ActivateTree(GameObject& object) {
    if (!object.ActiveSelf()) return;
    // Hooks may add components or children; walk by index and re-read the sizes.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        // A hook may have deactivated this object or an ancestor; the remaining components then
        // wait for the next activation.
        if (!object.ActiveInHierarchy()) return;
        AwakeComponent(*object.Components()[i]);
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) ActivateTree(*object.Children()[i]);
}

// Goes by enableSent_ alone, so OnDisable reaches exactly the components that had an OnEnable
// without a matching OnDisable.
void World::DeactivateTree(GameObject& object) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& c = *object.Components()[i];
        if (c.enableSent_) {
            c.enableSent_ = false;
            c.OnDisable();
        }
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) DeactivateTree(*object.Children()[i]);
}

// Brings the hooks in line with enabled_. On an inactive object nothing is sent; ActivateTree
// catches up later.
void World::RefreshEnabledState(Component& c) {
    if (!IsLive(c.gameObject()) || !c.gameObject().ActiveInHierarchy()) return;
    if (c.enabled_) {
        AwakeComponent(c);
    } else if (c.enableSent_) {
        c.enableSent_ = false;
        c.OnDisable();
    }
}

// Each flag is cleared before its hook, so running this twice sends nothing twice. A component
// that is awake but disabled gets only OnDestroy; one that never woke gets neither hook.
void World::RunDestroyHooks(Component& c) {
    if (c.enableSent_) {
        c.enableSent_ = false;
        c.OnDisable();
    }
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
    routines_.StopAll(c);
    Component::NotifyDestroyed(c);
}

void World::RunDestroyHooks(GameObject& object) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) RunDestroyHooks(*object.Components()[i]);
    for (std::size_t i = 0; i < object.Children().size(); ++i) RunDestroyHooks(*object.Children()[i]);
}

void World::RunDestroyHooks(Scene& scene) {
    // Hooks may create objects in the scene (a drop, an effect): walk by index so that they
    // are reached too, and the roots can grow without invalidating the walk.
    for (std::size_t i = 0; i < scene.Roots().size(); ++i) RunDestroyHooks(*scene.Roots()[i]);
}

void World::DestroyTreeNow(GameObject& object) {
    RunDestroyHooks(object);
    routines_.DropOrphans(); // frees the routines' frames before their hosts
    if (GameObject* parent = object.Parent()) {
        // The returned owner frees the object, with its children, as it goes out of scope.
        auto owned = parent->DetachChild(object);
    } else if (Scene* scene = object.GetScene()) {
        auto owned = scene->DetachRoot(object);
    }
}

void World::DestroyComponentNow(Component& component) {
    RunDestroyHooks(component);
    routines_.DropOrphans();
    auto owned = component.gameObject().RemoveComponent(component);
}

void World::ProcessDestroyQueue() {
    // Destroy hooks may ask for more destruction; those go in the same pass.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        // The swap leaves the queue free to take new requests while the batch is walked; the outer
        // loop then picks them up.
        batch.swap(destroyQueue_);
        for (const Ref<Object>& ref : batch) {
            Object* object = ref.Get();
            if (!object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                DestroyTreeNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                DestroyComponentNow(*c);
            }
        }
    }
    routines_.DropOrphans();
}

// ---------------------------------------------------------------- frame

void World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    // Hooks of a phase run in the order they were added. The phase's value is the index, so hooks_
    // needs one slot per FramePhase.
    hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

void World::RunHooks(FramePhase phase) {
    for (const auto& hook : hooks_[static_cast<int>(phase)]) hook();
}

// Persistent components come first, so they start and update before those of the loaded scenes.
void World::CollectLiveComponents(std::vector<Component*>& out) const {
    out.clear();
    for (const auto& root : persistent_->Roots()) CollectTree(*root, out);
    for (const auto& scene : scenes_)
        for (const auto& root : scene->Roots()) CollectTree(*root, out);
}

void World::RunStarts() {
    CollectLiveComponents(scratch_);
    for (Component* c : scratch_) {
        // Tested at each turn, since an earlier Start may have disabled a later component. One
        // disabled now gets its Start in a later frame, once enabled.
        if (!c->started_ && c->awoken_ && c->enableSent_ && !c->IsDestroying()) {
            c->started_ = true;
            c->Start();
        }
    }
}

void World::RunUpdates() {
    // The list of a frame is fixed before the first Update: what is added during Updates
    // starts next frame, and nothing is freed before the end of the frame.
    CollectLiveComponents(scratch_);
    // A component created by a Start this frame is listed here but has started_ false, so its
    // first Update waits a frame.
    for (Component* c : scratch_)
        if (c->started_ && c->enableSent_) c->Update();
}

void World::RunLateUpdates() {
    // Collected afresh, because Updates, routines and Animate hooks may have activated or
    // deactivated objects.
    CollectLiveComponents(scratch_);
    for (Component* c : scratch_)
        if (c->started_ && c->enableSent_) c->LateUpdate();
}

// The order is the contract. A LoadScene made in frame 10's Update is applied at the start of
// frame 11, and the new components get Start and Update in that same frame.
void World::Frame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    ApplyPendingLoad();                  // 1
    RunHooks(FramePhase::ReadInput);     // 2: sources queue, then the frame's state is fixed
    Input::BeginFrame();
    RunHooks(FramePhase::EventSystem);   // 3
    RunStarts();                         // 4
    RunUpdates();
    routines_.ResumeTimed();             // 5
    RunHooks(FramePhase::Animate);
    RunLateUpdates();                    // 6
    RunHooks(FramePhase::Render);        // 7
    routines_.ResumeEndOfFrame();        // 8
    // Last, so the component pointers gathered by the earlier steps stay valid through them.
    ProcessDestroyQueue();               // 9
}

template <class F> void World::ForEachLiveComponent(F&& f) {
    // A list of its own, not scratch_, so that sending from inside an Update doesn't disturb the
    // walk under way.
    std::vector<Component*> components;
    CollectLiveComponents(components);
    for (Component* c : components)
        if (c->enableSent_) f(*c);
}

void World::SendApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

// Only notifies; the teardown hooks run when the world is destroyed.
void World::SendApplicationQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

} // namespace engine
