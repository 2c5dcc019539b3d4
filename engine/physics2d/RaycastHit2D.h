#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/SortKey2D.h"

namespace engine {

class Collider2D;
class GameObject;

// One collider under a screen point, as a 2D-physics raycaster reports it.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<GameObject> gameObject;
    Vec2 worldPoint{};
    Vec2 screenPosition{};
    float distance = 0; // along the camera's view, from the camera to the collider's object
    SortKey2D sortKey{};
};

} // namespace engine
