#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"

// Sends falseEvent while the first-play guide is still to be done, trueEvent once it is.
class L1_Guide : public engine::FsmAction {
public:
    engine::FsmEvent falseEvent;
    engine::FsmEvent trueEvent;

    void OnEnter() override;

    static void Register();
};
