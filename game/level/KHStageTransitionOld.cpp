/*
 * Replaces the configured stage width with a fixed one, then moves the camera within the Transform
 * call.
 */
#include "game/level/KHStageTransitionOld.h"

#include "engine/resources/TypeBuilder.h"

void KHStageTransitionOld::init() {
    m_Interval = OldInterval;
}

bool KHStageTransitionOld::transformLogic() {
    moveCamera();
    return true;
}

void KHStageTransitionOld::Register() {
    engine::TypeBuilder<KHStageTransitionOld>("KHStageTransitionOld", "KHStageTransitionBase");
}
