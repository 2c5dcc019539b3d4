#pragma once

namespace app {

// Keeps memory freed during a frame in the process for the next one. glibc otherwise hands the top
// of the heap back to the kernel after each large free and serves blocks from 128 KB up with fresh
// mappings, so a renderer that allocates and frees the same buffers every frame (Mesa's software
// rasteriser, SDL's scaled blits) faults those pages in again each frame. Call once, first thing.
void KeepFreedHeapForNextFrames();

} // namespace app
