#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// The end of a level, won or lost, in its fixed order: the drag in progress is called off (its
// piece is not returned), taps on the scene stop, a win is recorded, the outcome panel gets its
// image (when one is given), an interstitial advertisement is asked for, the panel shows and the
// level hears "GameOver". The level scripts' outcome actions and the debug verbs both come here.
class KHGameOutcome {
public:
    static void End(bool won, const engine::Ref<engine::Object>& sprite);
};
