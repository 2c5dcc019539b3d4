#pragma once

#include "app/Script.h"

#include <string>

namespace app {

class ScriptRunner;

// The words an input script knows. Validation happens before anything runs, so a bad
// script is refused whole; execution reports a failed expectation as text.
class ScriptCommands {
public:
    static bool Validate(const ScriptCommand& command, std::string& problem);
    static bool Execute(const ScriptCommand& command, ScriptRunner& runner, std::string& failure);
};

} // namespace app
