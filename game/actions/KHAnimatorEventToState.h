#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmMachineRef.h"
#include "engine/fsm/FsmParam.h"

// While its state is active, turns one event of the owning machine (typically sent by an
// animation event) into a switch of another machine to StateName; with eatEvents the owning
// machine's own transitions on that event do not fire.
class KHAnimatorEventToState : public engine::FsmAction {
public:
    engine::FsmMachineRef machine;
    engine::FsmString StateName;
    engine::FsmString listenerEvent;
    engine::FsmBool eatEvents{false};

    void OnEnter() override;
    bool OnEvent(std::string_view event) override;

    static void Register();
};
