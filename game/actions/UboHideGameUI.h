#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

// Hides the level's HUD when IsHide is true (false does nothing).
class UboHideGameUI : public engine::FsmAction {
public:
    engine::FsmBool IsHide{false};

    void OnEnter() override;

    static void Register();
};
