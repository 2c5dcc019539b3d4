#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"

#include <cstdint>

namespace engine {

// Sends `sendEvent` on the frame after the state was entered, then finishes.
class FsmNextFrame : public FsmAction {
public:
    FsmEvent sendEvent;

    void OnEnter() override;
    void OnUpdate() override;

private:
    std::int32_t enteredFrame_ = 0;
};

} // namespace engine
