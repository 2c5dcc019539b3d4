/*
 * Resets both flags that L24_GetBool waits for, so it sends nothing until they are set again.
 */
#include "game/levels/L24_ReBool.h"

#include "game/core/DVInstance.h"

#include "engine/fsm/FsmActionBuilder.h"

void L24_ReBool::OnEnter() {
    DVInstance::SP().IsL24Bool = false;
    DVInstance::SP().L24Guide = false;
    Finish();
}

void L24_ReBool::Register() {
    engine::FsmActionBuilder<L24_ReBool>("L24_ReBool");
}
