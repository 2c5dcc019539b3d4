#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Waits `time` seconds of game time (or real time), then sends `finishEvent` and finishes.
class FsmWaitSeconds : public FsmAction {
public:
    FsmFloat time{1.0f};
    FsmEvent finishEvent;
    FsmBool realTime{false};

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Done();
    float elapsed_ = 0;
};

} // namespace engine
