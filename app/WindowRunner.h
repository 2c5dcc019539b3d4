#pragma once

#include "app/Options.h"

namespace app {

// `escape play`: the game in a portrait window titled "Lockroom"; closing it ends the run.
// Without a display it says so and returns 1.
int RunWindow(const Options& options);

} // namespace app
