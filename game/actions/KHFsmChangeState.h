#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmMachineRef.h"
#include "engine/fsm/FsmParam.h"

// Switches the given machine to StateName: at once when it has started, else it starts there.
class KHFsmChangeState : public engine::FsmAction {
public:
    engine::FsmMachineRef machine;
    engine::FsmString StateName;

    void OnEnter() override;

    static void Register();
};
