/*
 * Finds a level's walkthrough file, parses it through Script and accepts it only if a player could
 * give every command. Load runs the checks in turn and stops at the first failure with a message
 * in `error`; Commands() is meant for use after it returns true.
 */
#include "app/verify/Walkthrough.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

namespace app {

namespace {

// Matched whole and case-sensitively against a command's first word. A new player command must be
// added here or below, or Load rejects scripts that use it.
constexpr std::array<std::string_view, 8> kActions = {"tap",  "press", "move", "release",
                                                      "drag", "key",   "ad",   "dialog"};
constexpr std::string_view kWaiting = "frames";
constexpr std::string_view kLooking = "expect";

bool IsOneOf(std::string_view word, const auto& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

std::filesystem::path Walkthrough::FileOf(const std::filesystem::path& content, const std::string& levelID) {
    return content / Folder / (levelID + Extension);
}

std::string Walkthrough::ResourceName(const std::string& levelID) {
    return std::string(Folder) + "/" + levelID + Extension;
}

bool Walkthrough::IsAction(const ScriptCommand& command) {
    return !command.words.empty() && IsOneOf(command.words.front(), kActions);
}

// A superset of IsAction: `frames` and `expect` pass here but are not actions, while `win` fails
// both.
bool Walkthrough::IsPlayerCommand(const ScriptCommand& command) {
    if (command.words.empty()) return false;
    const std::string& first = command.words.front();
    return IsAction(command) || first == kWaiting || first == kLooking;
}

bool Walkthrough::Load(const std::filesystem::path& content, const std::string& levelID, std::string& error) {
    const std::filesystem::path file = FileOf(content, levelID);
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so it ends in
    // this same message.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + ": no walkthrough for level " + levelID + " (write the player's taps there)";
        return false;
    }
    if (!script_.Load(file.string(), error)) return false;
    for (const ScriptCommand& command : script_.Commands()) {
        if (IsPlayerCommand(command)) continue;
        error = file.string() + ":" + std::to_string(command.line) + ": `" + command.words.front() +
                "` is not a player command: a walkthrough plays with tap, press, move, release, drag, "
                "key back, dialog, ad, frames and expect lines only (tap the button instead)";
        return false;
    }
    // An empty script passes the loop above untouched, so it needs its own check.
    if (script_.Commands().empty()) {
        error = file.string() + ": the walkthrough has no commands";
        return false;
    }
    return true;
}

} // namespace app
