/*
 * Keeps one process-wide map from component id to claim count, where an entry exists only while
 * its count is above zero.
 */
#include "game/actions/KHListenClaims.h"

#include <unordered_map>

namespace {
std::unordered_map<std::int32_t, int>& Claims() {
    static std::unordered_map<std::int32_t, int> claims;
    return claims;
}
} // namespace

void KHListenClaims::Claim(std::int32_t componentId) {
    ++Claims()[componentId];
}

bool KHListenClaims::Release(std::int32_t componentId) {
    auto it = Claims().find(componentId);
    // Releasing an id that holds no claim reports true and leaves the map untouched.
    if (it == Claims().end()) return true;
    if (--it->second > 0) return false;
    Claims().erase(it);
    return true;
}

int KHListenClaims::Count(std::int32_t componentId) {
    auto it = Claims().find(componentId);
    return it == Claims().end() ? 0 : it->second;
}
