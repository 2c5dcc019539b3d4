/*
 * Switches callgrind's collection around a benchmark loop and reports heap allocations per
 * iteration. The macro flips the state instead of setting it, so collecting_ and paused_ guard
 * against flipping twice: a second Pause, a Resume without one, or the destructor after Report
 * does nothing.
 */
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

void MeasuredLoop::Pause() {
    if (paused_ || !collecting_) return;
    CALLGRIND_TOGGLE_COLLECT;
    allocationsAtPause_ = allocations_.Count();
    paused_ = true;
}

void MeasuredLoop::Resume() {
    if (!paused_) return;
    pausedAllocations_ += allocations_.Count() - allocationsAtPause_;
    CALLGRIND_TOGGLE_COLLECT;
    paused_ = false;
}

void MeasuredLoop::Report(benchmark::State& state) {
    // Closes an open pause first, so that its allocations are left out and collection is on again
    // before StopCollecting flips it off.
    Resume();
    StopCollecting(); // what follows (counters, tearing the scene down) is not the loop's
    if (!AllocCounter::Available()) return;
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(Allocations()), benchmark::Counter::kAvgIterations);
    g_iterations += static_cast<std::int64_t>(state.iterations());
}

std::int64_t MeasuredLoop::IterationsMeasured() {
    return g_iterations;
}

bool MeasuredLoop::UnderValgrind() {
    return RUNNING_ON_VALGRIND != 0;
}

} // namespace bench
