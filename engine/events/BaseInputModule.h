#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/AxisEventData.h"
#include "engine/events/BaseEventData.h"
#include "engine/events/RaycastResult.h"

#include <vector>

namespace engine {

class EventSystem;
class PointerEventData;

// One way of turning input into events; it sits on the event system's object, and the event
// system runs the one that is active.
class BaseInputModule : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Process() = 0;
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() { return true; }
    virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual bool ForceAutoSelect() { return false; }

    // The event system on this object (or the current one).
    EventSystem* eventSystem() const;

    static const RaycastResult* FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    // The nearest object that is `a` or an ancestor of it and also `b` or an ancestor of `b`.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

protected:
    // Reset records reused from frame to frame, so steady input does not allocate.
    BaseEventData& GetBaseEventData();
    AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
    // Sends exit to what the pointer leaves and enter to what it now enters, up to the objects
    // both share; a null target leaves everything hovered.
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);

    std::vector<RaycastResult> raycastResultCache_;

private:
    BaseEventData baseEventData_;
    AxisEventData axisEventData_;
    std::vector<Ref<GameObject>> leaving_; // scratch, empty between calls
};

} // namespace engine
