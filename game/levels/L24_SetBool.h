#pragma once

#include "engine/fsm/FsmAction.h"

// Arms the s24 guide step.
class L24_SetBool : public engine::FsmAction {
public:
    void OnEnter() override;

    static void Register();
};
