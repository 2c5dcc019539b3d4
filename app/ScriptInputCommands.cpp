#include "app/ScriptCommandTable.h"

namespace app {

void AddInputCommands(CommandTable&) {}

} // namespace app
