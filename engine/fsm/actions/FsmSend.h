#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmEventTarget.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Sends `sendEvent` to `target`, at once or after `delay` seconds of game time (while the
// state stays active); finishes once sent.
class FsmSend : public FsmAction {
public:
    FsmEventTarget target;
    FsmEvent sendEvent;
    FsmFloat delay{0.0f};

    void OnEnter() override;
    void OnUpdate() override;

private:
    void SendNow();
    float remaining_ = 0;
};

} // namespace engine
