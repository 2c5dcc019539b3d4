#pragma once

#include "engine/fsm/FsmAction.h"

// Makes its machine go on in its current state when its object is switched off and on again,
// instead of starting over.
class KHInitState : public engine::FsmAction {
public:
    void OnInit() override;
    void OnEnter() override;

    static void Register();
};
