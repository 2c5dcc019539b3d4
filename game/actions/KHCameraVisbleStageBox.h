#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

// Hides the HUD's stage arrows for the level script (Visble false) or lifts that reason again;
// the arrows show only while no reason to hide them is left.
class KHCameraVisbleStageBox : public engine::FsmAction {
public:
    engine::FsmBool Visble{false};

    void OnEnter() override;

    static void Register();
};
