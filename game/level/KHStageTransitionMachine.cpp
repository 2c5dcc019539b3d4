#include "game/level/KHStageTransitionMachine.h"

#include "framework/core/KHHelpUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/StateMachine.h"
#include "engine/resources/TypeBuilder.h"

void KHStageTransitionMachine::init() {
    m_Machine = engine::Ref<engine::StateMachine>(engine::StateMachine::Find(gameObject()));
    if (!m_Machine)
        engine::Log::Warning("KHStageTransitionMachine on '" + gameObject().Path() +
                             "' has no state machine on its object; its stages will not change");
}

bool KHStageTransitionMachine::transformLogic() {
    KHHelpUtils::ChangeFSMState(m_Machine.Get(), StartState);
    return false;
}

void KHStageTransitionMachine::TransformMiddle() {
    moveCamera();
    updateStageBtn();
}

void KHStageTransitionMachine::TransformEnd() {}

void KHStageTransitionMachine::Register() {
    engine::TypeBuilder<KHStageTransitionMachine>("KHStageTransitionMachine", "KHStageTransitionBase")
        .Method("TransformMiddle", &KHStageTransitionMachine::TransformMiddle)
        .Method("TransformEnd", &KHStageTransitionMachine::TransformEnd);
}
