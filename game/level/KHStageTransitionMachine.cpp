/*
 * Hands the camera move to a state machine: transformLogic puts it into the start state, and the
 * machine later calls back into TransformMiddle to finish the change. If the machine or its start
 * state is absent, the move happens inside transformLogic instead.
 */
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
                             "' has no state machine on its object; its stages change at once");
    else if (!m_Machine->FindState(StartState))
        engine::Log::Warning("KHStageTransitionMachine on '" + gameObject().Path() + "': machine '" +
                             m_Machine->MachineName() + "' has no state '" + StartState +
                             "'; its stages change at once");
}

bool KHStageTransitionMachine::transformLogic() {
    // The check is made again for each transition; init only logs the problem and does not switch
    // modes.
    engine::StateMachine* machine = m_Machine.Get();
    // Without a machine that plays the transition nobody would move the camera or bring the
    // arrows back: the stage changes at once instead.
    if (!machine || !machine->FindState(StartState)) {
        moveCamera();
        return true;
    }
    KHHelpUtils::ChangeFSMState(machine, StartState);
    // Returning false stops the base from refreshing the buttons. Until TransformMiddle runs,
    // m_CurStage already holds the new stage while the camera has not been moved to it.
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
