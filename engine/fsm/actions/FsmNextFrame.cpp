/*
 * Notes the frame number on entry and stays unfinished until an update sees a later one.
 */
#include "engine/fsm/actions/FsmNextFrame.h"

#include "engine/core/Time.h"

namespace engine {

void FsmNextFrame::OnEnter() {
    enteredFrame_ = Time::FrameCount();
}

void FsmNextFrame::OnUpdate() {
    if (Time::FrameCount() <= enteredFrame_) return;
    if (!sendEvent.IsNone()) SendEvent(sendEvent.Name());
    Finish();
}

} // namespace engine
