#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
// Atomic so that ids stay unique even for an identity made off the main thread.
std::atomic<std::int64_t> g_lastInstanceId{0};
} // namespace

std::int64_t Object::NewInstanceId() {
    return g_lastInstanceId.fetch_add(1, std::memory_order_relaxed) + 1;
}

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(NewInstanceId()) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

} // namespace engine
