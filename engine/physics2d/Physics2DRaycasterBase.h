#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/physics2d/SortKey2D.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Collider2D;

// Finds the 2D colliders under a screen point through the camera on its object, front-most
// first. Derived raycasters filter the hits by overriding Raycast.
class Physics2DRaycasterBase : public Component {
public:
    // The most hits one cast reports (the front-most ones); 0 means no limit.
    int maxRayIntersections = 64;

    Camera* EventCamera() const;
    // Appends the hits under `screenPosition` (pixels, origin bottom-left) to `results`.
    // Colliders nearer than the camera's near plane or beyond its far plane are not hit.
    virtual void Raycast(Vec2 screenPosition, std::vector<RaycastHit2D>& results);

    static void Register();

private:
    std::vector<Collider2D*> colliders_; // scratch, empty between calls
    std::vector<SortKey2D> keys_;        // theirs
    // The camera beside this, looked up again only when the object's components change.
    mutable Camera* camera_ = nullptr;
    mutable std::uint32_t cameraVersion_ = 0;
    mutable bool cameraLookedUp_ = false;
};

} // namespace engine
