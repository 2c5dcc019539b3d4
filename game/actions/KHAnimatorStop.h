#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

// Freezes the object on the pose of a state at a normalised time (the start when unset).
class KHAnimatorStop : public engine::FsmAction {
public:
    engine::FsmOwnerOrObject gameObject;
    engine::FsmString stateName;
    engine::FsmInt layer = engine::FsmInt::None();
    engine::FsmFloat normalizedTime = engine::FsmFloat::None();

    void OnEnter() override;

    static void Register();
};
