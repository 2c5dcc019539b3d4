#include "game/panels/PanelScaleIn.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenFilter.h"
#include "engine/tween/Tweens.h"

void PanelScaleIn::Play(engine::Transform* box) {
    if (!box) return;
    engine::Tweens* tweens = engine::Tweens::Current();
    // Without the tween service the box is simply shown at full size.
    if (!tweens) {
        box->localScale = {1, 1, 1};
        return;
    }
    tweens->Kill(engine::TweenFilter::Of(*box)); // a pop-in still running from an earlier showing
    box->localScale = {0, 0, 0};
    tweens->Scale(*box, {1, 1, 1}, Seconds, {.ease = engine::Ease::OutBack});
}
