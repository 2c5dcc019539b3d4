/*
 * Sets IsL24Bool, one of the two flags L24_GetBool needs, and finishes at once.
 */
#include "game/levels/L24_SetBool.h"

#include "game/core/DVInstance.h"

#include "engine/fsm/FsmActionBuilder.h"

void L24_SetBool::OnEnter() {
    DVInstance::SP().IsL24Bool = true;
    Finish();
}

void L24_SetBool::Register() {
    engine::FsmActionBuilder<L24_SetBool>("L24_SetBool");
}
