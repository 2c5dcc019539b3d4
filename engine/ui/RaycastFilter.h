#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;

// Implemented by components that narrow where the graphic on their object (or below it)
// takes pointer hits: a guide mask with a hole answers false inside the hole.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) = 0;
};

} // namespace engine
