#pragma once

namespace app {

// Parses the verb and the options, runs it, and returns the process exit code.
int RunCli(int argc, char** argv);

} // namespace app
