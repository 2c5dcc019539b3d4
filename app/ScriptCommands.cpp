#include "app/ScriptCommands.h"

#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include <charconv>

namespace app {

bool ParseCount(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

CommandValidator Words(std::size_t min, std::size_t max) {
    return [min, max](const ScriptCommand& c, std::string& problem) {
        if (c.words.size() < min || c.words.size() > max) {
            problem = "wrong number of arguments";
            return false;
        }
        return true;
    };
}

CommandOutcome Expectation(const ScriptCommand& command, ScriptRunner& runner, bool held,
                           const std::string& wanted, const std::string& seen, std::string& failure) {
    runner.EndExpectation(command, held, seen);
    if (held) return CommandOutcome::Done;
    failure = "failed: expected " + wanted + "; saw " + seen;
    return CommandOutcome::Failed;
}

namespace {

const CommandTable& Commands() {
    static const CommandTable table = [] {
        CommandTable t;
        AddCoreCommands(t);
        AddInputCommands(t);
        AddDialogCommands(t);
        AddLevelCommands(t);
        AddAdsCommands(t);
        return t;
    }();
    return table;
}

const CommandSpec* Find(const ScriptCommand& c) {
    const auto& commands = Commands();
    if (c.words.size() >= 2) {
        auto it = commands.find(c.words[0] + " " + c.words[1]);
        if (it != commands.end()) return &it->second;
    }
    auto it = commands.find(c.words[0]);
    return it == commands.end() ? nullptr : &it->second;
}

} // namespace

bool ScriptCommands::Validate(const ScriptCommand& command, std::string& problem) {
    const CommandSpec* entry = Find(command);
    if (!entry) {
        problem = command.words[0] == "expect" && command.words.size() >= 2
                      ? "unknown expectation '" + command.words[1] + "'"
                      : "unknown command '" + command.words[0] + "'";
        return false;
    }
    if (!entry->validate(command, problem)) {
        problem += "; usage: " + std::string(entry->usage);
        return false;
    }
    return true;
}

CommandOutcome ScriptCommands::Execute(const ScriptCommand& command, ScriptRunner& runner,
                                       std::string& message) {
    const CommandSpec* entry = Find(command);
    if (!entry) {
        message = "unknown command";
        return CommandOutcome::Refused;
    }
    return entry->execute(command, runner, message);
}

} // namespace app
