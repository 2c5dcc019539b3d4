/*
 * Works as KHAnimatorStop does, but with the time fixed at 0 and so without a time parameter.
 */
#include "game/actions/KHAnimatorStopStart.h"

#include "game/actions/KHAnimatorFreeze.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmActionBuilder.h"

void KHAnimatorStopStart::OnEnter() {
    engine::GameObject* object = Resolve(gameObject);
    // Without an object or an animator the freeze is skipped and the action still finishes, so the
    // state is not held up.
    if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr)
        KHAnimatorFreeze::At(*animator, stateName.Value(), layer.IsNone() ? -1 : layer.Value(), 0.0f);
    Finish();
}

void KHAnimatorStopStart::Register() {
    engine::FsmActionBuilder<KHAnimatorStopStart>("KHAnimatorStopStart")
        .Param("gameObject", &KHAnimatorStopStart::gameObject)
        .Param("stateName", &KHAnimatorStopStart::stateName)
        .Param("layer", &KHAnimatorStopStart::layer);
}
