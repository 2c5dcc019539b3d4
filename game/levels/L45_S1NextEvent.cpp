/*
 * Waits for IsL45S1Bool and answers it with trueEvent; with everyFrame off the action finishes on
 * entry.
 */
#include "game/levels/L45_S1NextEvent.h"

#include "game/core/DVInstance.h"

#include "engine/fsm/FsmActionBuilder.h"

void L45_S1NextEvent::OnEnter() {
    if (!everyFrame.Value()) Finish();
}

void L45_S1NextEvent::OnUpdate() {
    DVInstance& flags = DVInstance::SP();
    if (!flags.IsL45S1Bool || trueEvent.IsNone()) return;
    // Cleared first, so that one setting sends one event; with no event to send, the flag is kept.
    flags.IsL45S1Bool = false;
    SendEvent(trueEvent.Name());
}

void L45_S1NextEvent::Register() {
    engine::FsmActionBuilder<L45_S1NextEvent>("L45_S1NextEvent")
        .Param("trueEvent", &L45_S1NextEvent::trueEvent)
        .Param("everyFrame", &L45_S1NextEvent::everyFrame);
}
