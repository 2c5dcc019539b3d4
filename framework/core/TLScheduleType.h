#pragma once

#include <cstdint>

// The kind of a scheduler entry.
enum class TLScheduleType : std::int32_t {
    SCHEDULE = 0, // every frame, at the caller's priority
    TIMER = 1,    // interval, delay and repeat count
    RENDER = 2,   // every frame, at the render priority
};
