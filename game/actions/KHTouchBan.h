#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

// Stops (Ban) or resumes touches: with IsGlobal every touch and navigation of the input module,
// which stays so beyond the level until cleared; otherwise only taps on scene objects and the
// HUD's stage arrows.
class KHTouchBan : public engine::FsmAction {
public:
    engine::FsmBool IsGlobal{false};
    engine::FsmBool Ban{false};

    void OnEnter() override;

    static void Register();
};
