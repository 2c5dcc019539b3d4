#pragma once

#include <cstdint>

namespace engine {

// Frame time. The world advances it once per frame; headless runs use a fixed step.
class Time {
public:
    static float DeltaTime() { return delta_; }
    static float UnscaledDeltaTime() { return unscaledDelta_; }
    static float TimeSinceStart() { return static_cast<float>(time_); }
    static float UnscaledTime() { return static_cast<float>(unscaledTime_); }
    static double RealtimeSinceStartup();
    static std::int32_t FrameCount() { return frameCount_; }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Starts a new frame that lasted `unscaledDelta` seconds.
    static void BeginFrame(float unscaledDelta);
    // Back to frame 0 and time 0 (a new run, a test).
    static void Reset();

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    // Summed in double: a float sum of 1/60 steps falls behind by whole frames within seconds.
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline std::int32_t frameCount_ = 0;
};

} // namespace engine
