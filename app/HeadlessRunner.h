#pragma once

#include "app/Options.h"

namespace app {

// `escape run`: boots without a window or sound device, plays the script (if any) at a
// fixed step, and prints the trace on standard output, one JSON object a line.
// Exit codes: 0 every expectation held, 1 one failed (or the game could not boot),
// 2 a bad script or bad flags. With `--out PNG` (the `shot` verb) the last frame is written.
int RunHeadless(const Options& options);

// No window, no sound device: what every headless verb sets before its first world.
void PrepareHeadlessProcess();

} // namespace app
