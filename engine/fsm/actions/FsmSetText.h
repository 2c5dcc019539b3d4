#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Sets the text an object shows (through FsmTextHook).
class FsmSetText : public FsmAction {
public:
    FsmOwnerOrObject gameObject;
    FsmString text;
    FsmBool everyFrame{false};

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply();
};

} // namespace engine
