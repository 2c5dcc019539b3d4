/*
 * Turns its machine's restart setting off in OnInit; entering the state only finishes the action.
 */
#include "game/actions/KHInitState.h"

#include "engine/fsm/FsmActionBuilder.h"
#include "engine/fsm/StateMachine.h"

void KHInitState::OnInit() {
    Machine().SetRestartOnEnable(false);
}

void KHInitState::OnEnter() {
    Finish();
}

void KHInitState::Register() {
    engine::FsmActionBuilder<KHInitState>("KHInitState");
}
