#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

// Stores the distance between two points measured in the x-y plane (z is ignored), once or,
// with everyFrame, every frame while the state is active.
class KHVector2Distance : public engine::FsmAction {
public:
    engine::FsmVec3 oneVariable;
    engine::FsmVec3 towVariable = engine::FsmVec3::None();
    engine::FsmFloat storeDistance = engine::FsmFloat::None();
    engine::FsmBool everyFrame{false};

    void OnEnter() override;
    void OnUpdate() override;

    static void Register();

private:
    void store();
};
