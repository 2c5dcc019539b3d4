#include "app/BenchProgram.h"
#include "app/Cli.h"
#include "app/HeapTuning.h"

#include <cstring>

int main(int argc, char** argv) {
    app::KeepFreedHeapForNextFrames();
    // Benchmark flags are the benchmark library's own, so they bypass the option parser.
    if (argc >= 2 && std::strcmp(argv[1], "bench") == 0) return app::RunBenchProgram(argc, argv);
    return app::RunCli(argc, argv);
}
