/*
 * Passes an event name on to the referenced state machine and registers that method by name; when
 * the reference is empty the call does nothing.
 */
#include "game/actions/KHMachineBroadcastEvent.h"

#include "engine/fsm/StateMachine.h"
#include "engine/resources/TypeBuilder.h"

void KHMachineBroadcastEvent::SendEvent(std::string eventName) {
    if (engine::StateMachine* machine = fsm.Get()) machine->SendEvent(eventName);
}

void KHMachineBroadcastEvent::Register() {
    engine::TypeBuilder<KHMachineBroadcastEvent>("KHMachineBroadcastEvent")
        .Field("fsm", &KHMachineBroadcastEvent::fsm)
        .Method("SendEvent", &KHMachineBroadcastEvent::SendEvent);
}
