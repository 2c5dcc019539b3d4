#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmAnyValue.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Calls a method by name, with one optional argument, on the components of an object that
// have it (or on the one component whose registered type is `component`).
class FsmInvoke : public FsmAction {
public:
    FsmOwnerOrObject gameObject;
    FsmString component;
    FsmString method;
    FsmAnyValue argument;

    void OnEnter() override;
};

} // namespace engine
