#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

// Shows stage Stage of the level (the stage transition clamps it to the level's stages).
class KHSetStage : public engine::FsmAction {
public:
    engine::FsmInt Stage;

    void OnEnter() override;

    static void Register();
};
