/*
 * Asks the running tween service to kill tweens on entry, warns when there is none, and finishes
 * either way.
 */
#include "engine/fsm/actions/FsmKillTween.h"

#include "engine/tween/Tweens.h"

namespace engine {

void FsmKillTween::OnEnter() {
    if (Tweens* tweens = Tweens::Current()) {
        const std::string& name = id.Value();
        tweens->Kill(name.empty() ? TweenFilter::All() : TweenFilter::WithId(name), complete.Value());
    } else {
        Warning("no tween service is running");
    }
    Finish();
}

} // namespace engine
