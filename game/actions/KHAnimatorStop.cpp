/*
 * Resolves the object and has KHAnimatorFreeze hold its animator on the chosen pose, finishing in
 * the same entry even when the object or animator is missing.
 */
#include "game/actions/KHAnimatorStop.h"

#include "game/actions/KHAnimatorFreeze.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmActionBuilder.h"

void KHAnimatorStop::OnEnter() {
    engine::GameObject* object = Resolve(gameObject);
    // An unset layer is passed as -1 and an unset time as 0; a time of 0.5 holds the middle of the
    // state.
    if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr)
        KHAnimatorFreeze::At(*animator, stateName.Value(), layer.IsNone() ? -1 : layer.Value(),
                             normalizedTime.IsNone() ? 0.0f : normalizedTime.Value());
    Finish();
}

void KHAnimatorStop::Register() {
    engine::FsmActionBuilder<KHAnimatorStop>("KHAnimatorStop")
        .Param("gameObject", &KHAnimatorStop::gameObject)
        .Param("stateName", &KHAnimatorStop::stateName)
        .Param("layer", &KHAnimatorStop::layer)
        .Param("normalizedTime", &KHAnimatorStop::normalizedTime);
}
