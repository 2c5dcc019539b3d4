/*
 * Supplies the general commands of a script: advancing frames, pressing back, ending the process,
 * saving a picture, and checking scenes, state machines, sounds, events and log lines. Validators
 * settle the form of the words, so executors index them and parse numbers without testing again.
 * The expectations compare live state or the runner's recent trace entries with the words and
 * finish in Expectation, which records the result and words the failure.
 */
#include "app/GameHost.h"
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fsm/StateMachine.h"
#include "engine/input/Input.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <iostream>

namespace app {

namespace {

// Lists the field's value from the entries of one type, separated by commas, for the report of a
// failed expectation. An entry without the field shows as null.
std::string Seen(const std::vector<nlohmann::json>& entries, const char* type, const char* field) {
    std::string seen;
    for (const auto& e : entries)
        if (e.value("type", "") == type) {
            if (!seen.empty()) seen += ", ";
            const nlohmann::json value = e.value(field, nlohmann::json());
            // Log lines may carry any bytes (a folder's name); the report shows the odd ones escaped.
            const bool oddBytes = value.is_string() && !IsUtf8(value.get_ref<const std::string&>());
            // dump throws on invalid UTF-8 by default. A string with such bytes is therefore
            // quoted and escaped here, and the replace handler covers the values that go through
            // dump.
            seen += oddBytes ? "\"" + EscapeNonUtf8(value.get_ref<const std::string&>()) + "\""
                             : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    return seen.empty() ? "nothing" : seen;
}

// Holds if at least one recent entry of the type matches: with `contains` the wanted text may
// stand anywhere in the field, otherwise the field must equal it.
CommandOutcome ExpectInRecent(const ScriptCommand& c, ScriptRunner& runner, std::string& failure,
                              const char* type, const char* field, const std::string& wanted, bool contains) {
    bool held = false;
    for (const auto& e : runner.Recent()) {
        if (e.value("type", "") != type) continue;
        // An absent field reads as empty text, which matches nothing because both callers pass at
        // least one script word. A field that is present must be a string, or value throws.
        const std::string value = e.value(field, "");
        if (contains ? value.find(wanted) != std::string::npos : value == wanted) {
            held = true;
            break;
        }
    }
    // The list of seen values is an argument, so it is built from Recent before Expectation calls
    // EndExpectation.
    return Expectation(c, runner, held,
                       std::string(type) + " \"" + wanted + "\" since the previous expectation",
                       Seen(runner.Recent(), type, field), failure);
}

CommandEntry FramesCommand() {
    return {"frames N",
            [](const ScriptCommand& c, std::string& problem) {
                int n = 0;
                if (c.words.size() != 2) {
                    problem = "expects a number of frames";
                    return false;
                }
                // Zero is accepted as a number of frames; the upper limit is MaxFrames.
                return ParseFrameCount(c.words[1], 0, n, problem);
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string&) {
                int n = 0;
                // The range was checked by the validator, so the plain parse is enough here.
                ParseCount(c.words[1], n);
                runner.RunFrames(n);
                return CommandOutcome::Done;
            }};
}

CommandEntry KeyCommand() {
    return {"key back",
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
                // The frame must run between the two key events, so that the press is in place for
                // one frame before the release is queued.
                runner.RunFrames(1);
                // The release is only queued: this command runs no frame for it, so it waits for a
                // frame run later.
                engine::Input::QueueKey(engine::KeyCode::Escape, false);
                return CommandOutcome::Done;
            }};
}

CommandEntry KillCommand() {
    return {"kill", Words(1, 1), [](const ScriptCommand&, ScriptRunner&, std::string&) {
                // As the system ends an app it has given up on: at once, nothing saved on the way
                // out, so the next start finds exactly what a real kill leaves. The trace is the
                // observer's, not the game's: what it holds so far is kept for the replay.
                std::cout.flush();
                // SIGKILL cannot be caught, so no destructors or exit handlers run and buffered
                // output would be lost; the flush has to come first.
                std::raise(SIGKILL);
                return CommandOutcome::Done;
            }};
}

CommandEntry ShotCommand() {
    return {"shot FILE", Words(2, 2), [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                // A picture that cannot be written is a failure and not a refusal, since the
                // command itself was valid.
                if (runner.Host().SaveShot(c.words[1])) return CommandOutcome::Done;
                failure = "failed: could not write the frame to " + c.words[1];
                return CommandOutcome::Failed;
            }};
}

CommandEntry ExpectSceneCommand() {
    // Exactly three words are allowed, so a scene name containing a space cannot be given.
    return {"expect scene NAME", Words(3, 3),
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                engine::Scene* active = runner.Host().World().ActiveScene();
                const std::string seen = active ? active->Name() : "no active scene";
                const bool held = active && active->Name() == c.words[2];
                return Expectation(c, runner, held, "active scene \"" + c.words[2] + "\"", seen, failure);
            }};
}

CommandEntry ExpectStateCommand() {
    return {"expect state @path/to/object MACHINE STATE",
            [](const ScriptCommand& c, std::string& problem) {
                // The length test refuses a lone "@", which would leave an empty path once the
                // sign is cut off.
                if (c.words.size() != 5 || c.words[2].size() < 2 || c.words[2][0] != '@') {
                    problem = "expects an object path starting with @, a machine and a state";
                    return false;
                }
                return true;
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                const std::string path = c.words[2].substr(1);
                engine::GameObject* object = runner.Host().World().FindByPath(path);
                engine::StateMachine* machine =
                    object ? engine::StateMachine::Find(*object, c.words[3]) : nullptr;
                // Names the first thing missing, the object before the machine, so a wrong path is
                // told apart from a wrong machine name or state.
                const std::string seen = !object    ? "no object " + path
                                         : !machine ? "no machine " + c.words[3] + " on " + path
                                                    : "state " + machine->ActiveStateName();
                const bool held = machine && machine->ActiveStateName() == c.words[4];
                return Expectation(c, runner, held, "state \"" + c.words[4] + "\"", seen, failure);
            }};
}

CommandEntry ExpectSoundCommand() {
    return {
        "expect sound NAME playing|stopped",
        [](const ScriptCommand& c, std::string& problem) {
            if (c.words.size() != 4 || (c.words[3] != "playing" && c.words[3] != "stopped")) {
                problem = "expects a sound name and playing or stopped";
                return false;
            }
            return true;
        },
        [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
            // Any answer other than "play" or "stop" is reported as never played. Such a sound
            // satisfies neither word, so `expect sound X stopped` needs the sound to have been
            // stopped, not merely to be silent.
            const std::string last = runner.SoundState(c.words[2]);
            const std::string seen = last == "play" ? "playing" : last == "stop" ? "stopped" : "never played";
            const bool held = c.words[3] == "playing" ? last == "play" : last == "stop";
            return Expectation(c, runner, held, "sound \"" + c.words[2] + "\" " + c.words[3], seen, failure);
        }};
}

} // namespace

// Each key must equal the first word or the first two words of its command, as the lookup builds
// them. emplace keeps an entry already present, so a repeated key would be ignored without notice.
void AddCoreCommands(CommandTable& table) {
    table.emplace("frames", FramesCommand());
    table.emplace("key", KeyCommand());
    table.emplace("kill", KillCommand());
    table.emplace("shot", ShotCommand());
    table.emplace("expect scene", ExpectSceneCommand());
    table.emplace("expect state", ExpectStateCommand());
    table.emplace("expect sound", ExpectSoundCommand());
    // The tag must match in full, unlike the text of `expect log`.
    table.emplace("expect event",
                  CommandEntry{"expect event TAG", Words(3, 3),
                               [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                                   return ExpectInRecent(c, runner, failure, "event", "tag", c.words[2],
                                                         false);
                               }});
    // The words are joined again by single spaces, so a run of spaces in the script line counts as
    // one: `expect log a   b` looks for "a b" anywhere in a log text.
    table.emplace("expect log",
                  CommandEntry{"expect log TEXT", Words(3, 1000),
                               [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                                   return ExpectInRecent(c, runner, failure, "log", "text", c.Rest(2), true);
                               }});
}

} // namespace app
