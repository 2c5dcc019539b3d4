#pragma once

#include "app/Options.h"

namespace app {

// Usage lines of the verb, for the executable's help text.
constexpr const char* VerifyUsage =
    "  verify [--jobs N] [--shots DIR] [LEVEL ...]\n"
    "                            play every level's walkthrough (content/Walkthroughs) in every\n"
    "                            language on three screens; --shots writes a contact sheet a level\n";

// `escape verify`: every chosen level, language and screen is played in a process of its own, up to
// --jobs at once; a progress line as each run ends and a table at the end. Exit 0 when every run
// passed, 1 when one failed, 2 for bad arguments or content that cannot be loaded.
int RunVerify(const Options& options);

} // namespace app
