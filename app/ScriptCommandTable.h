#pragma once

#include "app/Script.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace app {

class ScriptRunner;

// What running one script command came to. `Refused` is a script the game cannot carry out
// (a tap off the screen, an object that does not exist): the run stops as for a bad script.
enum class CommandOutcome { Done, Failed, Refused };

using CommandValidator = std::function<bool(const ScriptCommand&, std::string& problem)>;
using CommandExecutor =
    std::function<CommandOutcome(const ScriptCommand&, ScriptRunner&, std::string& message)>;

struct CommandEntry {
    const char* usage;
    CommandValidator validate;
    CommandExecutor execute;
};

// Keyed by the first word, or by the first two for two-word commands ("expect scene").
using CommandTable = std::map<std::string, CommandEntry>;

// Each group of commands lives in its own source file and adds itself here.
void AddCoreCommands(CommandTable& table);
void AddInputCommands(CommandTable& table);
void AddDialogCommands(CommandTable& table);
void AddLevelCommands(CommandTable& table);
void AddAdsCommands(CommandTable& table);
void AddSdkCommands(CommandTable& table);
void AddUiCommands(CommandTable& table);
void AddBookCommands(CommandTable& table);
void AddBagCommands(CommandTable& table);

// Shared by the groups.
bool ParseCount(const std::string& text, int& out);
// A frame count from 0 (or `least`) to MaxFrames; false with `problem` saying the range.
bool ParseFrameCount(const std::string& text, int least, int& out, std::string& problem);
// Whether the bytes are UTF-8 text (the trace and the saved record hold nothing else).
bool IsUtf8(std::string_view text);
// The text with every byte that is not part of UTF-8 written as \xNN, for reports.
std::string EscapeNonUtf8(std::string_view text);
CommandValidator Words(std::size_t min, std::size_t max);
// The player record as the game wrote it: the save file's own bytes, decrypted with the package
// identifier; none, with `seen` saying why, when there is no readable record.
std::optional<nlohmann::json> SavedRecord(std::string& seen);
// Records the expectation in the trace; on failure `failure` says what was wanted and seen.
CommandOutcome Expectation(const ScriptCommand& command, ScriptRunner& runner, bool held,
                           const std::string& wanted, const std::string& seen, std::string& failure);

} // namespace app
