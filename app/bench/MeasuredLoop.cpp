#include "app/bench/MeasuredLoop.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define RUNNING_ON_VALGRIND 0
#endif

namespace bench {

namespace {

std::int64_t g_iterations = 0;

} // namespace

MeasuredLoop::MeasuredLoop() {
    CALLGRIND_TOGGLE_COLLECT;
}

MeasuredLoop::~MeasuredLoop() {
    StopCollecting();
}

void MeasuredLoop::StopCollecting() {
    if (!collecting_) return;
    CALLGRIND_TOGGLE_COLLECT;
    collecting_ = false;
}

void MeasuredLoop::Report(benchmark::State& state) {
    StopCollecting(); // what follows (counters, tearing the scene down) is not the loop's
    allocations_.Report(state);
    g_iterations += static_cast<std::int64_t>(state.iterations());
}

std::int64_t MeasuredLoop::IterationsMeasured() {
    return g_iterations;
}

bool MeasuredLoop::UnderValgrind() {
    return RUNNING_ON_VALGRIND != 0;
}

} // namespace bench
