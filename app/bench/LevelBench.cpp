#include "app/bench/LevelBench.h"

#include "app/bench/HeadlessLevel.h"
#include "app/bench/MeasuredLoop.h"

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

namespace {

// Long enough for a level's opening (camera, HUD, guide, banner) to have settled.
constexpr int kSettleFrames = 180;
constexpr const char* kGrowthLevel = "s1";

// One frame of a level, headless, as `escape run --scene NAME` runs it (drawn: rasterised too);
// `copies` times its objects.
void LevelFrame(benchmark::State& state, const std::string& scene, int copies, bool drawn) {
    HeadlessLevel level(scene, drawn);
    std::string error;
    if (!level.Started(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int copy = 1; copy < copies; ++copy)
        if (!level.AddCopyOfTheScene(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    for (int frame = 0; frame < kSettleFrames; ++frame)
        level.Frame();
    MeasuredLoop measured;
    for (auto _ : state)
        level.Frame();
    measured.Report(state);
    state.counters["objects"] = static_cast<double>(level.ObjectCount());
}

} // namespace

void RegisterLevelBenchmarks() {
    for (const std::string& scene : HeadlessLevel::ShippedLevels()) {
        benchmark::RegisterBenchmark(("ShippedLevelFrame/" + scene).c_str(), LevelFrame, scene, 1, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ShippedLevelFrameDrawn/" + scene).c_str(), LevelFrame, scene, 1, true)
            ->Unit(benchmark::kMicrosecond);
    }
    for (int copies : {1, 10, 100})
        benchmark::RegisterBenchmark(
            ("LevelGrowth/" + std::string(kGrowthLevel) + "x" + std::to_string(copies)).c_str(), LevelFrame,
            std::string(kGrowthLevel), copies, false)
            ->Unit(benchmark::kMicrosecond);
}

} // namespace bench
