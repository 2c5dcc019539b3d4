/*
 * Consumes IsL45S2Bool: an update that finds it set sends trueEvent. With everyFrame off the
 * action finishes on entry.
 */
#include "game/levels/L45_S2NextEvent.h"

#include "game/core/DVInstance.h"

#include "engine/fsm/FsmActionBuilder.h"

void L45_S2NextEvent::OnEnter() {
    if (!everyFrame.Value()) Finish();
}

void L45_S2NextEvent::OnUpdate() {
    DVInstance& flags = DVInstance::SP();
    if (!flags.IsL45S2Bool || trueEvent.IsNone()) return;
    // Without this the next update would find the flag still set and send the event again.
    flags.IsL45S2Bool = false;
    SendEvent(trueEvent.Name());
}

void L45_S2NextEvent::Register() {
    engine::FsmActionBuilder<L45_S2NextEvent>("L45_S2NextEvent")
        .Param("trueEvent", &L45_S2NextEvent::trueEvent)
        .Param("everyFrame", &L45_S2NextEvent::everyFrame);
}
