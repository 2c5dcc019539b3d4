#include "app/Cli.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// `escape bench [benchmark flags]`: the performance scenarios compiled into this executable.
int RunBenchmarks(int argc, char** argv) {
    std::vector<char*> args{argv[0]};
    for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "bench") == 0) return RunBenchmarks(argc, argv);
    return app::RunCli(argc, argv);
}
