/*
 * Polls IsL45S1Bool and sends trueEvent while it is false. The flag is only read, so the event
 * repeats with each update; with everyFrame off the action finishes on entry.
 */
#include "game/levels/L45_S1FalseEvent.h"

#include "game/core/DVInstance.h"

#include "engine/fsm/FsmActionBuilder.h"

void L45_S1FalseEvent::OnEnter() {
    if (!everyFrame.Value()) Finish();
}

void L45_S1FalseEvent::OnUpdate() {
    if (!DVInstance::SP().IsL45S1Bool && !trueEvent.IsNone()) SendEvent(trueEvent.Name());
}

void L45_S1FalseEvent::Register() {
    engine::FsmActionBuilder<L45_S1FalseEvent>("L45_S1FalseEvent")
        .Param("trueEvent", &L45_S1FalseEvent::trueEvent)
        .Param("everyFrame", &L45_S1FalseEvent::everyFrame);
}
