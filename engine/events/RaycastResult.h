#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class BaseRaycaster;
class GameObject;

// One object under a pointer, as a raycaster reports it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    const BaseRaycaster* module = nullptr; // the raycaster that found it; valid within the frame
    float distance = 0;
    int index = 0; // position in its raycaster's own front-to-back order
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vec2 screenPosition{};
    Vec3 worldPosition{};

    bool isValid() const { return module != nullptr && gameObject; }
    void Clear() { *this = RaycastResult{}; }
};

} // namespace engine
