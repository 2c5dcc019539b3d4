/*
 * Places the camera within the Transform call and returns true, so the base refreshes the stage
 * buttons straight away.
 */
#include "game/level/KHStageTransitionDefault.h"

#include "engine/resources/TypeBuilder.h"

bool KHStageTransitionDefault::transformLogic() {
    moveCamera();
    return true;
}

void KHStageTransitionDefault::Register() {
    engine::TypeBuilder<KHStageTransitionDefault>("KHStageTransitionDefault", "KHStageTransitionBase");
}
