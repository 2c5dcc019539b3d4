#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Stores a random integer from `min` to `max` (`max` included unless `inclusiveMax` is false).
class FsmPickRandomInt : public FsmAction {
public:
    FsmInt min{0};
    FsmInt max{100};
    FsmBool inclusiveMax{true};
    FsmInt storeResult = FsmInt::None();

    void OnEnter() override;
};

} // namespace engine
