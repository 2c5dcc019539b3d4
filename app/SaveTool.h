#pragma once

#include "app/Options.h"

#include <string>

namespace app {

// Usage lines of the two verbs, for the executable's help text.
constexpr const char* SaveToolUsage =
    "  save decode FILE [--key KEY]\n"
    "                            print the JSON a save file holds\n"
    "  save encode JSON FILE [--key KEY]\n"
    "                            write a save from a JSON file (\"-\" reads standard input)\n"
    "  sdkcfg encrypt|decrypt IN OUT [--key KEY]\n"
    "                            encrypt or decrypt an SDK configuration resource\n";

// `escape save decode|encode`. The key is --key, or else the package identifier of the content's
// project settings. Exit 0 on success, 1 for an unreadable, undecryptable or unwritable file,
// 2 for bad arguments. Output files are replaced atomically, never half written.
int RunSaveTool(const Options& options);

// The text a save file holds, decrypted with the key `escape save` uses; false with `error` naming
// the file and what is wrong with it.
bool ReadSaveText(const Options& options, const std::string& file, std::string& text, std::string& error);

// `escape sdkcfg encrypt|decrypt IN OUT`, raw bytes in and out, with the same exit codes. The key is
// --key, or else the launcher's key setting of the content (LaunchSettings).
int RunSdkCfgTool(const Options& options);

} // namespace app
