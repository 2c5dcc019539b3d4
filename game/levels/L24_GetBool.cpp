/*
 * Polls two shared flags in DVInstance and turns them into one event.
 */
#include "game/levels/L24_GetBool.h"

#include "game/core/DVInstance.h"

#include "engine/fsm/FsmActionBuilder.h"

void L24_GetBool::OnEnter() {
    if (!everyFrame.Value()) Finish();
}

void L24_GetBool::OnUpdate() {
    DVInstance& flags = DVInstance::SP();
    if (!flags.L24Guide || !flags.IsL24Bool || trueEvent.IsNone()) return;
    // Cleared before sending, so that one setting of the flag gives one event; L24Guide is left
    // set.
    flags.IsL24Bool = false;
    SendEvent(trueEvent.Name());
}

void L24_GetBool::Register() {
    engine::FsmActionBuilder<L24_GetBool>("L24_GetBool")
        .Param("trueEvent", &L24_GetBool::trueEvent)
        .Param("everyFrame", &L24_GetBool::everyFrame);
}
