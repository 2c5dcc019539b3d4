#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

// Counts the heap allocations made on the calling thread while it is alive. The benchmark
// program replaces malloc itself (forwarding to the C library's), so allocations that SDL and
// the other C libraries make are counted as well as operator new's; it counts only while some
// AllocCounter is open on that thread, so the benchmark library's own allocations stay out.
class AllocCounter {
public:
    AllocCounter();
    ~AllocCounter();
    AllocCounter(const AllocCounter&) = delete;
    AllocCounter& operator=(const AllocCounter&) = delete;

    std::size_t Count() const;
    // Sets the counter "allocs_per_iter": the count so far divided by the iterations run.
    void Report(benchmark::State& state) const;
    // False in sanitizer builds, whose allocator must not be replaced: nothing is counted there.
    static bool Available();

private:
    std::size_t m_start;
    bool m_wasCounting;
};

} // namespace bench
