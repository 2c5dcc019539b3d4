/*
 * Draws every number from one process-wide Mersenne Twister, so a result depends on the seed and
 * on all draws made before it. Nothing locks the engine.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(5489u);
    return engine;
}
} // namespace

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<std::int32_t>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
}

} // namespace engine
