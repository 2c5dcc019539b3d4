#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Something that sits on a game object. The world calls the life-cycle hooks in the frame
// order of the architecture document; a component never calls them itself.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // The behaviour switch; Update and friends run only while enabled and active in the hierarchy.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Life cycle (see docs/architecture.md, "Component life cycle").
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    // Application state, sent to every live component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Routines hosted here stop when this component is destroyed or its object deactivated.
    RoutineId StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineId id);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Called with every component that is about to be freed (after its OnDestroy, if any).
    // The framework uses it to drop the component's event and schedule registrations.
    using DestroyedListener = std::function<void(const Component&)>;
    static int AddDestroyedListener(DestroyedListener listener);
    static void RemoveDestroyedListener(int token);
    static void NotifyDestroyed(const Component& component);

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr; // the owner; set once when added
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableSent_ = false; // OnEnable ran and OnDisable has not yet
};

} // namespace engine
