#pragma once

#include "engine/core/Math.h"

// Where the first touch is in the world, seen through the main camera.
class MousePos {
public:
    // The origin when there is no touch or no main camera.
    static engine::Vec2 OnClickPoint();
};
