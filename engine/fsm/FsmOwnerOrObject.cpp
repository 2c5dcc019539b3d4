/*
 * Picks the action's owner or the configured object, afresh on each call.
 */
#include "engine/fsm/FsmOwnerOrObject.h"

#include "engine/fsm/FsmAction.h"

namespace engine {

GameObject* FsmOwnerOrObject::Resolve(const FsmAction& action) const {
    if (useOwner_) return &action.Owner();
    return object_.Value().Get();
}

} // namespace engine
