/*
 * Sends trueEvent on each update that finds IsL45S2Bool false, leaving the flag alone;
 * L45_S2NextEvent is its counterpart for true. With everyFrame off the action finishes on entry.
 */
#include "game/levels/L45_S2FalseEvent.h"

#include "game/core/DVInstance.h"

#include "engine/fsm/FsmActionBuilder.h"

void L45_S2FalseEvent::OnEnter() {
    if (!everyFrame.Value()) Finish();
}

void L45_S2FalseEvent::OnUpdate() {
    if (!DVInstance::SP().IsL45S2Bool && !trueEvent.IsNone()) SendEvent(trueEvent.Name());
}

void L45_S2FalseEvent::Register() {
    engine::FsmActionBuilder<L45_S2FalseEvent>("L45_S2FalseEvent")
        .Param("trueEvent", &L45_S2FalseEvent::trueEvent)
        .Param("everyFrame", &L45_S2FalseEvent::everyFrame);
}
