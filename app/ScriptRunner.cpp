/*
 * Carries out a script's commands in order while a trace listener collects what the game reports.
 * Frames run by the commands produce trace entries, which gather in recent_ until EndExpectation
 * empties it. The last action of each sound is kept apart in sounds_ and survives that. Run stops
 * at the first outcome other than Done.
 */
#include "app/ScriptRunner.h"

#include "app/GameHost.h"
#include "app/ScriptCommands.h"

#include "engine/core/Trace.h"

namespace app {

ScriptRunner::ScriptRunner(GameHost& host) : host_(host) {
    // The listener captures `this`, so the destructor has to remove it before the members go away,
    // and the runner must not be copied.
    listener_ = engine::Trace::AddListener([this](const nlohmann::json& entry) {
        recent_.push_back(entry);
        if (entry.value("type", "") == "audio") sounds_[entry.value("name", "")] = entry.value("action", "");
    });
}

ScriptRunner::~ScriptRunner() {
    engine::Trace::RemoveListener(listener_);
}

std::string ScriptRunner::SoundState(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? std::string() : it->second;
}

void ScriptRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        host_.Frame(FixedStep);
}

void ScriptRunner::EndExpectation(const ScriptCommand& command, bool held, const std::string& seen) {
    nlohmann::json fields = {{"line", command.line}, {"command", command.text}, {"ok", held}};
    if (!held) fields["seen"] = seen;
    recent_.clear();
    engine::Trace::Emit("expect", std::move(fields));
    // The listener also receives the entry emitted just above; clearing again keeps it out of the
    // next window.
    recent_.clear();
}

CommandOutcome ScriptRunner::Run(const Script& script, std::string& failure, const CommandObserver& before) {
    for (const ScriptCommand& command : script.Commands()) {
        if (before) before(command);
        std::string problem;
        const CommandOutcome outcome = ScriptCommands::Execute(command, *this, problem);
        if (outcome != CommandOutcome::Done) {
            failure =
                script.Name() + ":" + std::to_string(command.line) + ": `" + command.text + "` " + problem;
            return outcome;
        }
    }
    return CommandOutcome::Done;
}

} // namespace app
