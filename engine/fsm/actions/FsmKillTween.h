#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Kills the tweens with an id (all tweens when the id is empty), optionally completing them first.
class FsmKillTween : public FsmAction {
public:
    FsmString id;
    FsmBool complete{false};

    void OnEnter() override;
};

} // namespace engine
