#include "app/bench/AllocCounter.h"

#include <SDL.h>

#include <cstdlib>
#include <new>

namespace {

thread_local bool t_counting = false;
thread_local std::size_t t_allocations = 0;

// SDL allocates through its own functions (surfaces, render commands): counted here too, by
// wrapping the ones it had, so that memory it took before the wrap is still freed by its own.
SDL_malloc_func g_sdlMalloc = nullptr;
SDL_calloc_func g_sdlCalloc = nullptr;
SDL_realloc_func g_sdlRealloc = nullptr;
SDL_free_func g_sdlFree = nullptr;

void* SDLCALL CountedSdlMalloc(size_t size) {
    if (t_counting) ++t_allocations;
    return g_sdlMalloc(size);
}
void* SDLCALL CountedSdlCalloc(size_t count, size_t size) {
    if (t_counting) ++t_allocations;
    return g_sdlCalloc(count, size);
}
void* SDLCALL CountedSdlRealloc(void* p, size_t size) {
    if (t_counting) ++t_allocations;
    return g_sdlRealloc(p, size);
}
void SDLCALL PassSdlFree(void* p) {
    g_sdlFree(p);
}

void CountSdlAllocations() {
    static const bool installed = [] {
        SDL_GetMemoryFunctions(&g_sdlMalloc, &g_sdlCalloc, &g_sdlRealloc, &g_sdlFree);
        return SDL_SetMemoryFunctions(CountedSdlMalloc, CountedSdlCalloc, CountedSdlRealloc, PassSdlFree) ==
               0;
    }();
    (void)installed;
}

void* Allocate(std::size_t size) {
    if (t_counting) ++t_allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (t_counting) ++t_allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

void* OrThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace

namespace bench {

AllocCounter::AllocCounter() : m_start(t_allocations), m_wasCounting(t_counting) {
    CountSdlAllocations();
    t_counting = true;
}

AllocCounter::~AllocCounter() {
    t_counting = m_wasCounting;
}

std::size_t AllocCounter::Count() const {
    return t_allocations - m_start;
}

void AllocCounter::Report(benchmark::State& state) const {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(Count()), benchmark::Counter::kAvgIterations);
}

} // namespace bench

void* operator new(std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return OrThrow(AllocateAligned(size, a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return OrThrow(AllocateAligned(size, a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, a);
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
