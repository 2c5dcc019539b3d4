/*
 * Starts an animator state on entry and, with everyFrame, again on each update; both go through
 * play(), whose false result ends the action.
 */
#include "game/actions/KHAnimatorPlay.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmActionBuilder.h"

void KHAnimatorPlay::OnEnter() {
    if (!play() || !everyFrame.Value()) Finish();
}

// everyFrame is read on entry only, so clearing it later does not stop the repeats.
void KHAnimatorPlay::OnUpdate() {
    if (!play()) Finish();
}

bool KHAnimatorPlay::play() {
    engine::GameObject* object = Resolve(gameObject);
    engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return false;
    // KHAnimatorFreeze leaves its animator disabled, so a frozen object has to be switched on
    // again here.
    if (!animator->Enabled()) animator->SetEnabled(true);
    animator->Play(stateName.Value(), layer.IsNone() ? -1 : layer.Value(),
                   normalizedTime.IsNone() ? engine::Animator::kUnsetTime : normalizedTime.Value());
    return true;
}

void KHAnimatorPlay::Register() {
    engine::FsmActionBuilder<KHAnimatorPlay>("KHAnimatorPlay")
        .Param("gameObject", &KHAnimatorPlay::gameObject)
        .Param("stateName", &KHAnimatorPlay::stateName)
        .Param("layer", &KHAnimatorPlay::layer)
        .Param("normalizedTime", &KHAnimatorPlay::normalizedTime)
        .Param("everyFrame", &KHAnimatorPlay::everyFrame);
}
