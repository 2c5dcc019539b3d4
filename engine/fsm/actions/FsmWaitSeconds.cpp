#include "engine/fsm/actions/FsmWaitSeconds.h"

#include "engine/core/Time.h"

namespace engine {

void FsmWaitSeconds::OnEnter() {
    elapsed_ = 0;
    if (time.Value() <= 0) Done();
}

void FsmWaitSeconds::OnUpdate() {
    elapsed_ += realTime.Value() ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (elapsed_ >= time.Value()) Done();
}

void FsmWaitSeconds::Done() {
    // The event first, so that its transition wins over the state's FINISHED.
    if (!finishEvent.IsNone()) SendEvent(finishEvent.Name());
    Finish();
}

} // namespace engine
