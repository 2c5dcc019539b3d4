/*
 * Ties a raycaster's slot to the current world's list; the destructor also unregisters, so the
 * list does not keep a destroyed raycaster.
 */
#include "engine/events/BaseRaycaster.h"

#include "engine/core/WorldList.h"

namespace engine {

BaseRaycaster::~BaseRaycaster() {
    UnregisterRaycaster();
}

void BaseRaycaster::RegisterRaycaster() {
    WorldList<BaseRaycaster>::Add(*this, listSlot_);
}

void BaseRaycaster::UnregisterRaycaster() {
    WorldList<BaseRaycaster>::Remove(listSlot_);
}

WorldList<BaseRaycaster>::View BaseRaycaster::Registered() {
    return WorldList<BaseRaycaster>::Current();
}

} // namespace engine
