/*
 * Turns a level id into its number by skipping the first character, whatever it is, and parsing
 * the rest.
 */
#include "game/core/LevelToInt.h"

#include <charconv>

std::int32_t LevelToInt::onLevelToInt(std::string_view levelID) {
    if (levelID.size() < 2) return 0;
    const std::string_view digits = levelID.substr(1);
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops at the first character that does not fit, so "s24b" ends early and gives 0
    // instead of 24.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return 0;
    return value;
}
