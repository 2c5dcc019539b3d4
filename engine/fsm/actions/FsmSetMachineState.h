#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmMachineRef.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Switches a machine (this one when none is given) to a state, as ChangeFSMState does: at
// once when that machine has started, otherwise by making it its start state.
class FsmSetMachineState : public FsmAction {
public:
    FsmMachineRef machine;
    FsmString state;

    void OnEnter() override;
};

} // namespace engine
