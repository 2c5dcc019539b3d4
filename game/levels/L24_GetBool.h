#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmParam.h"

// Every frame: once the s24 step is armed and the next-stage button pressed, disarms it and sends trueEvent.
class L24_GetBool : public engine::FsmAction {
public:
    engine::FsmEvent trueEvent;
    engine::FsmBool everyFrame{false};

    void OnEnter() override;
    void OnUpdate() override;

    static void Register();
};
