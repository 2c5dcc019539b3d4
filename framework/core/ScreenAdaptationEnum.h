#pragma once

#include <cstdint>

// Which comparison chooses the axis the UI matches.
enum class ScreenAdaptationEnum : std::int32_t { FixHeight = 0, FixWidth = 1 };
