/*
 * Counts a delay down by the frame time and then sends an event; a delay of zero or less sends
 * during entry.
 */
#include "engine/fsm/actions/FsmSend.h"

#include "engine/core/Time.h"

namespace engine {

void FsmSend::OnEnter() {
    remaining_ = delay.Value();
    if (remaining_ <= 0) SendNow();
}

void FsmSend::OnUpdate() {
    remaining_ -= Time::DeltaTime();
    if (remaining_ <= 0) SendNow();
}

void FsmSend::SendNow() {
    if (!sendEvent.IsNone()) SendEvent(target, sendEvent.Name());
    Finish();
}

} // namespace engine
