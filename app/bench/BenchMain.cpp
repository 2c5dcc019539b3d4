#include <benchmark/benchmark.h>

// escape-bench: the performance scenarios (`escape bench` starts it with the flags it was given).
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
