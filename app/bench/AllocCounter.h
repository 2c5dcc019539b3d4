#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

// Counts the heap allocations made on the calling thread while it is alive: the executable's
// global operator new, and SDL's own allocations (surfaces, render commands) through the memory
// functions it is given. Both count only while some AllocCounter is open on that thread, so the
// benchmark library's own allocations elsewhere stay out of the figure.
class AllocCounter {
public:
    AllocCounter();
    ~AllocCounter();
    AllocCounter(const AllocCounter&) = delete;
    AllocCounter& operator=(const AllocCounter&) = delete;

    std::size_t Count() const;
    // Sets the counter "allocs_per_iter": the count so far divided by the iterations run.
    void Report(benchmark::State& state) const;

private:
    std::size_t m_start;
    bool m_wasCounting;
};

} // namespace bench
