/*
 * Computes the distance on entry and again on each update, with everyFrame deciding whether the
 * action stays unfinished after the first result.
 */
#include "game/actions/KHVector2Distance.h"

#include "engine/fsm/FsmActionBuilder.h"

#include <cmath>

void KHVector2Distance::OnEnter() {
    store();
    if (!everyFrame.Value()) Finish();
}

void KHVector2Distance::OnUpdate() {
    store();
}

void KHVector2Distance::store() {
    const engine::Vec3 a = oneVariable.Value();
    const engine::Vec3 b = towVariable.Value();
    // Points (3, 4, 9) and (0, 0, 0) store 5, since z never enters the sum.
    storeDistance.Set(std::hypot(a.x - b.x, a.y - b.y));
}

void KHVector2Distance::Register() {
    engine::FsmActionBuilder<KHVector2Distance>("KHVector2Distance")
        .Param("oneVariable", &KHVector2Distance::oneVariable)
        .Param("towVariable", &KHVector2Distance::towVariable)
        .Store("storeDistance", &KHVector2Distance::storeDistance)
        .Param("everyFrame", &KHVector2Distance::everyFrame);
}
