#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

// Freezes the object on the first frame of a state.
class KHAnimatorStopStart : public engine::FsmAction {
public:
    engine::FsmOwnerOrObject gameObject;
    engine::FsmString stateName;
    engine::FsmInt layer = engine::FsmInt::None();

    void OnEnter() override;

    static void Register();
};
