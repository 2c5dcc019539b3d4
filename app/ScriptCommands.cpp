#include "app/ScriptCommands.h"

#include "app/GameHost.h"
#include "app/ScriptRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fsm/StateMachine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {

namespace {

using Validator = std::function<bool(const ScriptCommand&, std::string&)>;
using Executor = std::function<bool(const ScriptCommand&, ScriptRunner&, std::string&)>;

struct CommandSpec {
    const char* usage;
    Validator validate;
    Executor execute;
};

bool ParseCount(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

Validator Words(std::size_t min, std::size_t max) {
    return [min, max](const ScriptCommand& c, std::string& problem) {
        if (c.words.size() < min || c.words.size() > max) {
            problem = "wrong number of arguments";
            return false;
        }
        return true;
    };
}

std::string Seen(const std::vector<nlohmann::json>& entries, const char* type, const char* field) {
    std::string seen;
    for (const auto& e : entries)
        if (e.value("type", "") == type) {
            if (!seen.empty()) seen += ", ";
            seen += e.value(field, nlohmann::json()).dump();
        }
    return seen.empty() ? "nothing" : seen;
}

bool ExpectInRecent(const ScriptCommand& c, ScriptRunner& runner, std::string& failure, const char* type,
                    const char* field, const std::string& wanted, bool contains) {
    const auto& recent = runner.Recent();
    bool held = false;
    for (const auto& e : recent) {
        if (e.value("type", "") != type) continue;
        const std::string value = e.value(field, "");
        if (contains ? value.find(wanted) != std::string::npos : value == wanted) {
            held = true;
            break;
        }
    }
    const std::string seen = Seen(recent, type, field);
    runner.EndExpectation(c, held, seen);
    if (!held) failure = std::string("failed: expected ") + type + " \"" + wanted +
                         "\" since the previous expectation; saw " + seen;
    return held;
}

const std::map<std::string, CommandSpec>& Commands() {
    static const std::map<std::string, CommandSpec> commands = {
        {"frames",
         {"frames N",
          [](const ScriptCommand& c, std::string& problem) {
              int n = 0;
              if (c.words.size() != 2 || !ParseCount(c.words[1], n)) {
                  problem = "expects a non-negative number of frames";
                  return false;
              }
              return true;
          },
          [](const ScriptCommand& c, ScriptRunner& runner, std::string&) {
              int n = 0;
              ParseCount(c.words[1], n);
              runner.RunFrames(n);
              return true;
          }}},
        {"key",
         {"key back",
          [](const ScriptCommand& c, std::string& problem) {
              if (c.words.size() != 2 || c.words[1] != "back") {
                  problem = "knows only `key back`";
                  return false;
              }
              return true;
          },
          [](const ScriptCommand&, ScriptRunner& runner, std::string&) {
              // Down for one frame, up for the next: one press of the back key.
              engine::Input::QueueKey(engine::KeyCode::Escape, true);
              runner.RunFrames(1);
              engine::Input::QueueKey(engine::KeyCode::Escape, false);
              return true;
          }}},
        {"shot",
         {"shot FILE", Words(2, 2),
          [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
              if (runner.Host().SaveShot(c.words[1])) return true;
              failure = "failed: could not write the frame to " + c.words[1];
              return false;
          }}},
        {"expect scene",
         {"expect scene NAME", Words(3, 3),
          [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
              engine::Scene* active = runner.Host().World().ActiveScene();
              const std::string seen = active ? active->Name() : "no active scene";
              const bool held = active && active->Name() == c.words[2];
              runner.EndExpectation(c, held, seen);
              if (!held) failure = "failed: expected active scene \"" + c.words[2] + "\"; saw " + seen;
              return held;
          }}},
        {"expect state",
         {"expect state @path/to/object MACHINE STATE",
          [](const ScriptCommand& c, std::string& problem) {
              if (c.words.size() != 5 || c.words[2].size() < 2 || c.words[2][0] != '@') {
                  problem = "expects an object path starting with @, a machine and a state";
                  return false;
              }
              return true;
          },
          [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
              const std::string path = c.words[2].substr(1);
              engine::GameObject* object = runner.Host().World().FindByPath(path);
              engine::StateMachine* machine = object ? engine::StateMachine::Find(*object, c.words[3]) : nullptr;
              const std::string seen = !object    ? "no object " + path
                                       : !machine ? "no machine " + c.words[3] + " on " + path
                                                  : "state " + machine->ActiveStateName();
              const bool held = machine && machine->ActiveStateName() == c.words[4];
              runner.EndExpectation(c, held, seen);
              if (!held) failure = "failed: expected state \"" + c.words[4] + "\"; saw " + seen;
              return held;
          }}},
        {"expect sound",
         {"expect sound NAME playing|stopped",
          [](const ScriptCommand& c, std::string& problem) {
              if (c.words.size() != 4 || (c.words[3] != "playing" && c.words[3] != "stopped")) {
                  problem = "expects a sound name and playing or stopped";
                  return false;
              }
              return true;
          },
          [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
              const std::string last = runner.SoundState(c.words[2]);
              const std::string seen = last == "play" ? "playing" : last == "stop" ? "stopped" : "never played";
              const bool held = c.words[3] == "playing" ? last == "play" : last == "stop";
              runner.EndExpectation(c, held, seen);
              if (!held) failure = "failed: expected sound \"" + c.words[2] + "\" " + c.words[3] + "; saw " + seen;
              return held;
          }}},
        {"expect event",
         {"expect event TAG", Words(3, 3),
          [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
              return ExpectInRecent(c, runner, failure, "event", "tag", c.words[2], false);
          }}},
        {"expect log",
         {"expect log TEXT", Words(3, 1000),
          [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
              return ExpectInRecent(c, runner, failure, "log", "text", c.Rest(2), true);
          }}},
    };
    return commands;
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

bool ScriptCommands::Execute(const ScriptCommand& command, ScriptRunner& runner, std::string& failure) {
    const CommandSpec* entry = Find(command);
    return entry && entry->execute(command, runner, failure);
}

} // namespace app
