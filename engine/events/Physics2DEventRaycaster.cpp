/*
 * Copies the hits of the 2D physics raycaster on the same object into event-system results,
 * numbering them in the order they came.
 */
#include "engine/events/Physics2DEventRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/physics2d/Physics2DRaycasterBase.h"

namespace engine {

void Physics2DEventRaycaster::Raycast(const PointerEventData& eventData,
                                      std::vector<RaycastResult>& results) {
    auto* source = gameObject().GetComponent<Physics2DRaycasterBase>();
    // Other raycasters' hits may already be in results, so this leaves the list as it is.
    if (!source || !source->IsActiveAndEnabled()) return;
    source->Raycast(eventData.position, hits_);
    int index = 0;
    for (const RaycastHit2D& h : hits_) {
        if (!h.gameObject) continue;
        RaycastResult& hit = results.emplace_back();
        hit.gameObject = h.gameObject;
        hit.module = this;
        hit.distance = h.distance;
        // Counts only the hits kept; InFrontOf orders hits of one raycaster by this alone.
        hit.index = index++;
        hit.sortingLayer = h.sortKey.sortingLayerValue;
        hit.sortingOrder = h.sortKey.sortingOrder;
        hit.screenPosition = h.screenPosition;
        hit.worldPosition = Vec3{h.worldPoint.x, h.worldPoint.y, 0};
    }
    hits_.clear();
}

} // namespace engine
