/*
 * Advances the shared frame clock, keeping scaled and unscaled time side by side.
 * RealtimeSinceStartup reads the steady clock instead, so neither the time scale nor Reset affects
 * it.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

namespace {
const auto g_startup = std::chrono::steady_clock::now();
}

double Time::RealtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_startup).count();
}

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta_ = unscaledDelta;
    // At scale 0.5, a 0.02 s frame adds 0.01 to game time.
    delta_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frameCount_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

} // namespace engine
