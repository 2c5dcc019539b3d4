#include "engine/fsm/actions/FsmPickRandomInt.h"

#include "engine/core/Random.h"

#include <limits>

namespace engine {

void FsmPickRandomInt::OnEnter() {
    const std::int32_t low = min.Value();
    std::int32_t high = max.Value();
    // An inclusive top at the int limit cannot be made exclusive by adding one.
    if (inclusiveMax.Value() && high < std::numeric_limits<std::int32_t>::max()) ++high;
    if (!storeResult.IsNone()) storeResult.Set(Random::Range(low, high));
    Finish();
}

} // namespace engine
