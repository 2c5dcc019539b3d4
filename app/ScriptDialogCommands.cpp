#include "app/ScriptCommandTable.h"

namespace app {

void AddDialogCommands(CommandTable&) {}

} // namespace app
