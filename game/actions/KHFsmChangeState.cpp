/*
 * Finishes, then passes the machine and state name to KHHelpUtils; with no machine set, nothing is
 * switched.
 */
#include "game/actions/KHFsmChangeState.h"

#include "framework/core/KHHelpUtils.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHFsmChangeState::OnEnter() {
    // Finish first: switching the owning machine leaves this state.
    Finish();
    if (engine::StateMachine* target = machine.Get()) KHHelpUtils::ChangeFSMState(target, StateName.Value());
}

void KHFsmChangeState::Register() {
    engine::FsmActionBuilder<KHFsmChangeState>("KHFsmChangeState")
        .Param("machine", &KHFsmChangeState::machine)
        .Param("StateName", &KHFsmChangeState::StateName);
}
