#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

// Switches the background music (nothing changes when that track already plays).
class UboChangeBGM : public engine::FsmAction {
public:
    engine::FsmString au_name;

    void OnEnter() override;

    static void Register();
};
