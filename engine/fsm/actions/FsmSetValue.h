#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Sets a variable to a value (registered as SetInt, SetFloat, SetBool and SetString).
template <class T> class FsmSetValue : public FsmAction {
public:
    FsmParam<T> variable = FsmParam<T>::None();
    FsmParam<T> value;
    FsmBool everyFrame{false};

    void OnEnter() override {
        Apply();
        if (!everyFrame.Value()) Finish();
    }
    void OnUpdate() override { Apply(); }

private:
    void Apply() {
        if (!variable.IsNone()) variable.Set(T(value.Value()));
    }
};

} // namespace engine
