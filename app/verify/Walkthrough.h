#pragma once

#include "app/Script.h"

#include <filesystem>
#include <string>

namespace app {

// A level's walkthrough: what a player does inside the level to win it, one input-script command a
// line, in content/Walkthroughs/<level id>.script. Only what a finger can do, waiting and
// expectations are allowed: a walkthrough that won through `win`, or pressed a button that a finger
// could not reach, would prove nothing about the level.
class Walkthrough {
public:
    static constexpr const char* Folder = "Walkthroughs";
    static constexpr const char* Extension = ".script";

    // The file of a level's walkthrough inside a content folder.
    static std::filesystem::path FileOf(const std::filesystem::path& content, const std::string& levelID);
    // Its name as messages give it, relative to the content folder: "Walkthroughs/s1.script".
    static std::string ResourceName(const std::string& levelID);

    // False with `error` ("FILE:LINE: what is wrong") when the file is missing or unreadable, a line
    // is not a valid command, or a command is not one a player gives.
    bool Load(const std::filesystem::path& content, const std::string& levelID, std::string& error);
    // Whether a player could give this command: the pointer commands, the back key, waiting,
    // watching or closing an ad, and expectations (which only look).
    static bool IsPlayerCommand(const ScriptCommand& command);
    // Whether the command acts (as opposed to waiting or looking).
    static bool IsAction(const ScriptCommand& command);

    const Script& Commands() const { return script_; }

private:
    Script script_;
};

} // namespace app
