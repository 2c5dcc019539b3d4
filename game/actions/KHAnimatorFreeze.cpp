/*
 * Poses an animator and leaves it disabled, so a later play must enable it first.
 */
#include "game/actions/KHAnimatorFreeze.h"

#include "engine/anim/Animator.h"

void KHAnimatorFreeze::At(engine::Animator& animator, const std::string& state, int layer,
                          float normalizedTime) {
    animator.Play(state, layer, normalizedTime);
    animator.Update(0);
    animator.SetEnabled(false);
}
