/*
 * Switches an object's active flag on entry, keeping the object and its old flag for OnExit.
 */
#include "engine/fsm/actions/FsmSetActive.h"

namespace engine {

void FsmSetActive::OnEnter() {
    // Without this, a failed Resolve could leave an earlier object to be restored.
    changed_.Reset();
    if (GameObject* object = Resolve(gameObject)) {
        previous_ = object->ActiveSelf();
        changed_ = Ref<GameObject>(object);
        object->SetActive(activate.Value());
    }
    Finish();
}

void FsmSetActive::OnExit() {
    if (resetOnExit.Value() && changed_) changed_->SetActive(previous_);
    changed_.Reset();
}

} // namespace engine
