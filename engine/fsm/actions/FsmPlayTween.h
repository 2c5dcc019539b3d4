#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Plays the tweens with an id (all tweens when the id is empty).
class FsmPlayTween : public FsmAction {
public:
    FsmString id;

    void OnEnter() override;
};

} // namespace engine
