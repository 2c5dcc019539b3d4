#pragma once

#include "app/Script.h"
#include "app/ScriptCommandTable.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace app {

class GameHost;

// Plays an input script against a booted game: input commands feed the next frames,
// `frames N` advances, and expectations check the trace since the previous expectation.
class ScriptRunner {
public:
    static constexpr float FixedStep = 1.0f / 60.0f;

    explicit ScriptRunner(GameHost& host);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Called before each command runs (a contact sheet takes its pictures there).
    using CommandObserver = std::function<void(const ScriptCommand&)>;

    // Runs every command; stops at the first expectation that did not hold (Failed) or the
    // first command that cannot be carried out (Refused), with `failure` naming the line.
    CommandOutcome Run(const Script& script, std::string& failure, const CommandObserver& before = {});

    // Used by the commands.
    GameHost& Host() { return host_; }
    void RunFrames(int count);
    // Trace entries since the previous expectation.
    const std::vector<nlohmann::json>& Recent() const { return recent_; }
    // "play" or "stop": what the trace last said of the sound of that name; empty when nothing.
    std::string SoundState(const std::string& name) const;
    // Records an expectation's outcome in the trace and starts a new window.
    void EndExpectation(const ScriptCommand& command, bool held, const std::string& seen);

private:
    GameHost& host_;
    std::vector<nlohmann::json> recent_;
    std::map<std::string, std::string> sounds_; // sound name -> its last action
    int listener_ = 0;
};

} // namespace app
