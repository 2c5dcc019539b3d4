#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmParam.h"

// Every frame while the last stage change of s45/s48 was not to the next stage: sends trueEvent.
class L45_S1FalseEvent : public engine::FsmAction {
public:
    engine::FsmEvent trueEvent;
    engine::FsmBool everyFrame{false};

    void OnEnter() override;
    void OnUpdate() override;

    static void Register();
};
