/*
 * Passes selection reads and changes to the sending event system; without one, reads give null and
 * changes do nothing.
 */
#include "engine/events/BaseEventData.h"

#include "engine/events/EventSystem.h"

namespace engine {

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* object) {
    if (eventSystem_) eventSystem_->SetSelectedGameObject(object, *this);
}

} // namespace engine
