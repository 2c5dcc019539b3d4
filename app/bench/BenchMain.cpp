#include "app/HeapTuning.h"
#include "app/bench/LevelBench.h"
#include "app/bench/MeasuredLoop.h"
#include "app/bench/SceneLoadBench.h"

#include <benchmark/benchmark.h>

#include <cstdio>

// escape-bench: the performance scenarios (`escape bench` starts it with the flags it was given).
int main(int argc, char** argv) {
    app::KeepFreedHeapForNextFrames(); // measured as the game runs
    bench::RegisterLevelBenchmarks();
    bench::RegisterSceneLoadBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // bench/instructions.sh divides callgrind's count by this.
    if (bench::MeasuredLoop::UnderValgrind())
        std::fprintf(stderr, "measured iterations: %lld\n",
                     static_cast<long long>(bench::MeasuredLoop::IterationsMeasured()));
    return 0;
}
