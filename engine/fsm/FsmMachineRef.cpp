/*
 * Records at construction whether a machine was given, apart from the reference itself.
 */
#include "engine/fsm/FsmMachineRef.h"

#include "engine/fsm/StateMachine.h"

namespace engine {

FsmMachineRef::FsmMachineRef(StateMachine* machine) : machine_(machine), given_(machine != nullptr) {}

} // namespace engine
