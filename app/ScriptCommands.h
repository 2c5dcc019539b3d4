#pragma once

#include "app/Script.h"
#include "app/ScriptCommandTable.h"

#include <string>

namespace app {

class ScriptRunner;

// The words an input script knows. Validation happens before anything runs, so a bad
// script is refused whole; execution reports a failed expectation, or a command the game
// cannot carry out, as text.
class ScriptCommands {
public:
    static bool Validate(const ScriptCommand& command, std::string& problem);
    static CommandOutcome Execute(const ScriptCommand& command, ScriptRunner& runner, std::string& message);
};

} // namespace app
