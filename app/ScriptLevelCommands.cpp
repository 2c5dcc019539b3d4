#include "app/ScriptCommandTable.h"

namespace app {

void AddLevelCommands(CommandTable&) {}

} // namespace app
