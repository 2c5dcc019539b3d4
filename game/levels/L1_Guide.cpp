/*
 * Branches a state machine on IsGuide at entry: one of two events is sent, or none if that event
 * is not set, and the action finishes either way.
 */
#include "game/levels/L1_Guide.h"

#include "game/core/KHUserDataManager.h"

#include "engine/fsm/FsmActionBuilder.h"

void L1_Guide::OnEnter() {
    const engine::FsmEvent& result = KHUserDataManager::SP().IsGuide() ? trueEvent : falseEvent;
    if (!result.IsNone()) SendEvent(result.Name());
    Finish();
}

void L1_Guide::Register() {
    engine::FsmActionBuilder<L1_Guide>("L1_Guide")
        .Param("falseEvent", &L1_Guide::falseEvent)
        .Param("trueEvent", &L1_Guide::trueEvent);
}
