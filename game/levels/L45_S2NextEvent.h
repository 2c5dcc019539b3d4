#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmParam.h"

// Every frame: after a change to the previous stage (s45/s48), clears that and sends trueEvent.
class L45_S2NextEvent : public engine::FsmAction {
public:
    engine::FsmEvent trueEvent;
    engine::FsmBool everyFrame{false};

    void OnEnter() override;
    void OnUpdate() override;

    static void Register();
};
