#include "engine/events/BaseRaycaster.h"

#include "engine/core/WorldList.h"

namespace engine {

BaseRaycaster::~BaseRaycaster() {
    UnregisterRaycaster();
}

void BaseRaycaster::RegisterRaycaster() {
    WorldList<BaseRaycaster>::Add(*this);
}

void BaseRaycaster::UnregisterRaycaster() {
    WorldList<BaseRaycaster>::Remove(*this);
}

const std::vector<BaseRaycaster*>& BaseRaycaster::Registered() {
    return WorldList<BaseRaycaster>::Current();
}

} // namespace engine
