#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Compares two strings: sends `equal` or `notEqual` and may store the result.
class FsmCompareString : public FsmAction {
public:
    FsmString value;
    FsmString compareTo;
    FsmBool ignoreCase{false};
    FsmEvent equal;
    FsmEvent notEqual;
    FsmBool storeResult = FsmBool::None();
    FsmBool everyFrame{false};

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Compare();
};

} // namespace engine
