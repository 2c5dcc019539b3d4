#pragma once

#include "engine/fsm/FsmAction.h"

// Forgets which way the last stage change of s45/s48 went.
class L45_ReBool : public engine::FsmAction {
public:
    void OnEnter() override;

    static void Register();
};
