#pragma once

#include "engine/core/Ref.h"

namespace engine {

class StateMachine;

// A parameter naming one machine component (an object's path and, optionally, the machine's name).
class FsmMachineRef {
public:
    FsmMachineRef() = default;
    FsmMachineRef(StateMachine* machine);

    // Null when none was given or the machine is gone.
    StateMachine* Get() const { return machine_.Get(); }
    // True when no machine was given (a machine that died since is not none).
    bool IsNone() const { return !given_; }

private:
    Ref<StateMachine> machine_;
    bool given_ = false;
};

} // namespace engine
