#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
// Direct: a finger on the screen. Indirect: a remote or touch pad, which does not point at the screen.
enum class TouchType { Direct, Indirect };

// One finger as the frame sees it. Positions are screen pixels, origin at the bottom-left
// corner, y up (the convention of Screen and Camera::ScreenToWorldPoint).
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{}; // movement since the previous frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
};

} // namespace engine
