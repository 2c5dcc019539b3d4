#pragma once

#include "engine/core/Math.h"

#include <SDL.h>

namespace engine {

// One camera's mapping from the world to an output of width x height pixels (origin top-left,
// y down), fixed for a frame.
struct CameraView {
    float pixelsPerUnit = 72;
    Vec3 position{0, 0, -10};
    float nearClip = 0.3f;
    float farClip = 1000;
    int width = 720;
    int height = 720;

    SDL_FPoint ToPixels(Vec3 world) const {
        return {(world.x - position.x) * pixelsPerUnit + static_cast<float>(width) * 0.5f,
                static_cast<float>(height) * 0.5f - (world.y - position.y) * pixelsPerUnit};
    }
    // In front of the camera and no farther than its far plane.
    bool Sees(float z) const {
        const float distance = z - position.z;
        return distance >= nearClip && distance <= farClip;
    }
};

} // namespace engine
