#include "engine/core/Object.h"

namespace engine {

namespace {
std::int32_t g_nextInstanceId = 0;
}

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(++g_nextInstanceId) {
    life_->object = this;
}

Object::~Object() { life_->object = nullptr; }

} // namespace engine
