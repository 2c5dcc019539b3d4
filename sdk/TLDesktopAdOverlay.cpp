#include "sdk/TLDesktopAdOverlay.h"

#include "engine/core/Time.h"

void TLDesktopAdOverlay::Update() {
    // A copy: the ad may end inside the call and take this overlay down.
    if (auto frame = onFrame) frame(engine::Time::UnscaledDeltaTime());
}
