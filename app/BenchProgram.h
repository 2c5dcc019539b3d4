#pragma once

namespace app {

// `escape bench [benchmark flags]`: runs the benchmark program built beside this executable
// (escape-bench), so that the shipped program carries no benchmark library. Returns only when
// it cannot be started (exit code 1, with the reason on standard error).
int RunBenchProgram(int argc, char** argv);

} // namespace app
