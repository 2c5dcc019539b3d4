#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Stores the text an object shows (through FsmTextHook) in a string variable.
class FsmGetText : public FsmAction {
public:
    FsmOwnerOrObject gameObject;
    FsmString storeText = FsmString::None();
    FsmBool everyFrame{false};

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Read();
};

} // namespace engine
