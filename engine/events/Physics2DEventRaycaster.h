#pragma once

#include "engine/core/Component.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

// Puts the 2D-physics raycaster on the same object (a camera's, or a derived one that filters
// hits) in front of the event system. Registered while active and enabled.
class Physics2DEventRaycaster : public Component, public BaseRaycaster {
public:
    void OnEnable() override { RegisterRaycaster(); }
    void OnDisable() override { UnregisterRaycaster(); }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

private:
    std::vector<RaycastHit2D> hits_; // scratch, empty between calls
};

} // namespace engine
