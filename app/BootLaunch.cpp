/*
 * Logs the start-up message and does no other start-up work.
 */
#include "app/BootLaunch.h"

#include "engine/core/Log.h"

namespace app {

void BootLaunch::StartUp() { engine::Log::Info(StartUpMessage); }

} // namespace app
