#pragma once

#include "engine/fsm/FsmAction.h"

// Disarms the s24 guide step and forgets that the next-stage button was pressed.
class L24_ReBool : public engine::FsmAction {
public:
    void OnEnter() override;

    static void Register();
};
