#pragma once

#include <cstdint>

// Counts the level-script actions that listen through one raycast-filter component (a tap
// listener, a drop target), by the component's instance id. The component is hittable while at
// least one of them is in an active state, so two states listening on one object do not leave it
// deaf when only one of them is left.
class KHListenClaims {
public:
    static void Claim(std::int32_t componentId);
    // True when this was the last claim on the component.
    static bool Release(std::int32_t componentId);
    static int Count(std::int32_t componentId);
};
