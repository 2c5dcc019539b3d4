#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Activates or deactivates an object; with `resetOnExit` the object gets its old flag back
// when the state is left.
class FsmSetActive : public FsmAction {
public:
    FsmOwnerOrObject gameObject;
    FsmBool activate{true};
    FsmBool resetOnExit{false};

    void OnEnter() override;
    void OnExit() override;

private:
    Ref<GameObject> changed_;
    bool previous_ = false;
};

} // namespace engine
