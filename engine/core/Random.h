#pragma once

#include <cstdint>

namespace engine {

// The engine's random source; `--seed` makes runs repeatable.
class Random {
public:
    static void Seed(std::uint32_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
};

} // namespace engine
