#pragma once

#include "game/level/KHStageTransitionBase.h"

#include "engine/core/Ref.h"

namespace engine {
class StateMachine;
}

// Leaves the move to a state machine on the same object: the machine starts in
// "StartStageTransform", plays its transition and calls TransformMiddle when the view may jump.
// Without such a machine (or state) it moves at once, as the default transition does.
class KHStageTransitionMachine : public KHStageTransitionBase {
public:
    static constexpr const char* StartState = "StartStageTransform";

    void TransformMiddle();
    void TransformEnd();

    static void Register();

protected:
    void init() override;
    bool transformLogic() override;

private:
    engine::Ref<engine::StateMachine> m_Machine;
};
