/*
 * Does its work in OnEvent, which matches incoming events against listenerEvent, switches the
 * other machine and answers with eatEvents; entry only finishes the action.
 */
#include "game/actions/KHAnimatorEventToState.h"

#include "framework/core/KHHelpUtils.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHAnimatorEventToState::OnEnter() {
    Finish();
}

bool KHAnimatorEventToState::OnEvent(std::string_view event) {
    // An unset or empty listenerEvent matches nothing, so even an event with an empty name is left
    // alone.
    if (listenerEvent.IsNone() || listenerEvent.Value().empty() || event != listenerEvent.Value())
        return false;
    KHHelpUtils::ChangeFSMState(machine.Get(), StateName.Value());
    return eatEvents.Value();
}

void KHAnimatorEventToState::Register() {
    engine::FsmActionBuilder<KHAnimatorEventToState>("KHAnimatorEventToState")
        .Param("machine", &KHAnimatorEventToState::machine)
        .Param("StateName", &KHAnimatorEventToState::StateName)
        .Param("listenerEvent", &KHAnimatorEventToState::listenerEvent)
        .Param("eatEvents", &KHAnimatorEventToState::eatEvents);
}
