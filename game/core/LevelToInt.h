#pragma once

#include <cstdint>
#include <string_view>

// Level ids are "s" and the level number ("s24" is 24).
class LevelToInt {
public:
    // The number after the first character; 0 for an id that has none (shorter than two
    // characters, or not a decimal number), rather than failing.
    static std::int32_t onLevelToInt(std::string_view levelID);
};
