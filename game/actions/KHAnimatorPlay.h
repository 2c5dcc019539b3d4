#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

// Plays an animator state on the object (switching the animator on first); with everyFrame the
// play call repeats each frame and the action keeps its state running.
class KHAnimatorPlay : public engine::FsmAction {
public:
    engine::FsmOwnerOrObject gameObject;
    engine::FsmString stateName;
    engine::FsmInt layer = engine::FsmInt::None();
    engine::FsmFloat normalizedTime = engine::FsmFloat::None();
    engine::FsmBool everyFrame{false};

    void OnEnter() override;
    void OnUpdate() override;

    static void Register();

private:
    // False when the object or its animator is missing.
    bool play();
};
