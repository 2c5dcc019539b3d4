/*
 * Asks the running tween service to play tweens on entry, warns when there is none, and finishes
 * either way.
 */
#include "engine/fsm/actions/FsmPlayTween.h"

#include "engine/tween/Tweens.h"

namespace engine {

void FsmPlayTween::OnEnter() {
    if (Tweens* tweens = Tweens::Current()) {
        const std::string& name = id.Value();
        tweens->Play(name.empty() ? TweenFilter::All() : TweenFilter::WithId(name));
    } else {
        Warning("no tween service is running");
    }
    Finish();
}

} // namespace engine
