#pragma once

namespace engine {

class EventSystem;
class GameObject;

// What every event carries: the event system that sent it and whether a handler used it.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

    EventSystem* eventSystem() const { return eventSystem_; }
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* object);

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

} // namespace engine
