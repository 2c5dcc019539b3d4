#include "engine/fsm/actions/FsmSetMachineState.h"

#include "engine/fsm/StateMachine.h"

namespace engine {

void FsmSetMachineState::OnEnter() {
    StateMachine* target = machine.IsNone() ? &Machine() : machine.Get();
    // Finish before switching: switching this machine leaves this state.
    Finish();
    if (target) target->SetState(state.Value());
}

} // namespace engine
