#include "app/HeapTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void KeepFreedHeapForNextFrames() {
#if defined(__GLIBC__)
    constexpr int kMegabyte = 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, 512 * kMegabyte); // never shrink the heap in practice
    mallopt(M_TOP_PAD, 16 * kMegabyte);         // grow it in large steps (untouched pages cost nothing)
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);  // the largest glibc allows: frame buffers come from the heap
#endif
}

} // namespace app
