/*
 * Clears both flags that the L45 next and false events poll, and finishes on entry.
 */
#include "game/levels/L45_ReBool.h"

#include "game/core/DVInstance.h"

#include "engine/fsm/FsmActionBuilder.h"

void L45_ReBool::OnEnter() {
    DVInstance::SP().IsL45S2Bool = false;
    DVInstance::SP().IsL45S1Bool = false;
    Finish();
}

void L45_ReBool::Register() {
    engine::FsmActionBuilder<L45_ReBool>("L45_ReBool");
}
