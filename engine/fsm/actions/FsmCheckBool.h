#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Sends `isTrue` or `isFalse` after the value of a bool.
class FsmCheckBool : public FsmAction {
public:
    FsmBool value{false};
    FsmEvent isTrue;
    FsmEvent isFalse;
    FsmBool everyFrame{false};

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Check();
};

} // namespace engine
