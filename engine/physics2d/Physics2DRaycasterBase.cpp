/*
 * Turns a screen position into a world point through the camera on the same object and reports the
 * colliders under it as hits. Raycast gets that camera from EventCamera, lets Physics2D fill two
 * member scratch lists, colliders and their sort keys, then walks both by the same index and drops
 * what lies outside the clip planes. Hits are appended, so whatever the caller already had in the
 * list stays.
 */
#include "engine/physics2d/Physics2DRaycasterBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/TypeBuilder.h"

namespace engine {

Camera* Physics2DRaycasterBase::EventCamera() const {
    const GameObject& object = gameObject();
    // The flag is separate from the pointer because a null camera is a valid cached answer: an
    // object without one is not searched again until its component version changes.
    if (cameraLookedUp_ && cameraVersion_ == object.ComponentsVersion()) return camera_;
    camera_ = object.GetComponent<Camera>();
    cameraVersion_ = object.ComponentsVersion();
    cameraLookedUp_ = true;
    return camera_;
}

void Physics2DRaycasterBase::Raycast(Vec2 screenPosition, std::vector<RaycastHit2D>& results) {
    const Camera* camera = EventCamera();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    // At depth 0 from the screen, the world point lies at the camera's own z.
    const Vec3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    const float cameraZ = world.z;
    // The limit applies after the clip-plane filter, so hidden hits never crowd out visible ones.
    Physics2D::OverlapPointAll({world.x, world.y}, colliders_, 0, &keys_);
    int reported = 0;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        // Only hits that passed the clip planes are counted. A limit of zero or less leaves the
        // loop unbounded.
        if (maxRayIntersections > 0 && reported >= maxRayIntersections) break;
        Collider2D* collider = colliders_[i];
        // Measured along z only: a camera at z -10 and a collider at z 0 give 10, which must lie
        // between the near and far planes, both included.
        const float distance = collider->WorldZ() - cameraZ;
        if (distance < camera->nearClipPlane || distance > camera->farClipPlane) continue;
        results.push_back({Ref<Collider2D>(collider),
                           Ref<GameObject>(&collider->gameObject()),
                           {world.x, world.y},
                           screenPosition,
                           distance,
                           keys_[i]});
        ++reported;
    }
    // Clearing keeps the capacity for the next cast and leaves no collider pointers behind that
    // could outlive their objects.
    colliders_.clear();
    keys_.clear();
}

void Physics2DRaycasterBase::Register() {
    TypeBuilder<Physics2DRaycasterBase>("Physics2DRaycaster")
        .Field("maxRayIntersections", &Physics2DRaycasterBase::maxRayIntersections);
}

} // namespace engine
