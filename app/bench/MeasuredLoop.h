#pragma once

#include "app/bench/AllocCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Wraps a benchmark's measured loop: counts its heap allocations (AllocCounter) and, when the
// program runs under callgrind with --collect-atstart=no, collects instructions only while it is
// open and not yet reported, so that set-up and tear-down stay out of the count (bench/instructions.sh
// divides by the iterations).
class MeasuredLoop {
public:
    MeasuredLoop();
    ~MeasuredLoop();
    MeasuredLoop(const MeasuredLoop&) = delete;
    MeasuredLoop& operator=(const MeasuredLoop&) = delete;

    std::size_t Allocations() const { return allocations_.Count() - pausedAllocations_; }
    // Leaves out what runs until Resume (per-iteration set-up and tear-down), from instructions
    // and allocations alike; the benchmark library's clock is paused separately.
    void Pause();
    void Resume();
    // Ends the collection, sets "allocs_per_iter" and adds the loop's iterations to IterationsMeasured().
    void Report(benchmark::State& state);

    // Iterations of every measured loop reported so far in this process.
    static std::int64_t IterationsMeasured();
    // True under valgrind: the program then prints IterationsMeasured() as it ends.
    static bool UnderValgrind();

private:
    void StopCollecting();

    AllocCounter allocations_;
    std::size_t pausedAllocations_ = 0;
    std::size_t allocationsAtPause_ = 0;
    bool collecting_ = true;
    bool paused_ = false;
};

} // namespace bench
