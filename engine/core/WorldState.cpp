/*
 * Numbers state types 0, 1, 2 from one process-wide atomic counter.
 */
#include "engine/core/WorldState.h"

#include <atomic>

namespace engine {

std::size_t WorldState::NextTypeIndex() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine
