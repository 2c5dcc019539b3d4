/*
 * Checks on entry before finishing, so its event queues ahead of FINISHED; with `everyFrame` it
 * checks each update.
 */
#include "engine/fsm/actions/FsmCheckBool.h"

namespace engine {

void FsmCheckBool::OnEnter() {
    Check();
    if (!everyFrame.Value()) Finish();
}

void FsmCheckBool::OnUpdate() {
    Check();
}

void FsmCheckBool::Check() {
    const FsmEvent& result = value.Value() ? isTrue : isFalse;
    if (!result.IsNone()) SendEvent(result.Name());
}

} // namespace engine
