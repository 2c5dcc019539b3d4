#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic view of the world. One world unit is 100 reference pixels.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the visible height, in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    static void Register();
};

} // namespace engine
