/*
 * Counts heap allocations by defining the malloc family here and adding to a per-thread total
 * while that thread's flag is up. A counter notes the total when it opens and later reports the
 * difference. Under the address sanitizer the replacements are left out and the total stays at
 * zero.
 */
#include "app/bench/AllocCounter.h"

#include <cerrno>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define LOCKROOM_COUNT_MALLOC 0
#else
#define LOCKROOM_COUNT_MALLOC 1
#endif

namespace {

// Constant-initialised, so touching them from inside malloc never allocates.
thread_local bool t_counting = false;
thread_local std::size_t t_allocations = 0;

inline void Counted() {
    if (t_counting) ++t_allocations;
}

} // namespace

namespace bench {

// The total is never reset, so counters can nest: opened at 5 and 8 with the total now 10, the
// outer one reads 5 and the inner 2.
AllocCounter::AllocCounter() : m_start(t_allocations), m_wasCounting(t_counting) {
    t_counting = true;
}

AllocCounter::~AllocCounter() {
    // Restoring the earlier flag, not clearing it, lets an outer counter go on counting after an
    // inner one closes.
    t_counting = m_wasCounting;
}

std::size_t AllocCounter::Count() const {
    return t_allocations - m_start;
}

bool AllocCounter::Available() {
    return LOCKROOM_COUNT_MALLOC != 0;
}

void AllocCounter::Report(benchmark::State& state) const {
    if (!Available()) return;
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(Count()), benchmark::Counter::kAvgIterations);
}

} // namespace bench

#if LOCKROOM_COUNT_MALLOC
// The executable's own definitions come first in the dynamic loader's search, so every library of
// the process allocates through these; glibc's entry points do the work.
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* p, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void __libc_free(void* p) noexcept;

void* malloc(std::size_t size) noexcept {
    Counted();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Counted();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    Counted();
    // Counts as one allocation whether the block moves or is resized in place.
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Counted();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Counted();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    // The second test refuses what is not a power of two: 24 & 23 is 16, so 24 fails.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    Counted();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) noexcept {
    __libc_free(p);
}
}
#endif
