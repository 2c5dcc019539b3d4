#pragma once

namespace bench {

// Registers a steady-frame benchmark for every shipped level (ShippedLevelFrame/sN as `escape run`
// runs it, ShippedLevelFrameDrawn/sN rasterised too), and LevelGrowth/s1xN:
// the first level with N copies of its objects, to show how a frame's cost grows with them.
void RegisterLevelBenchmarks();

} // namespace bench
