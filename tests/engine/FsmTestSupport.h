/*
 * Gives state machine tests a world to run in and an action that records its own hooks. Probe
 * actions write to one journal shared by the whole process, while the fixture collects log lines
 * and state changes in its own vectors. SetUp registers the types and starts the capture before it
 * creates the world; TearDown goes the other way round, so that output from destroying the world
 * still reaches live listeners.
 */
#pragma once

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmActionBuilder.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/StateMachine.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace fsmtest {

using Lines = std::vector<std::string>;

// The static inside an inline function is one list for all source files that include this header.
// It outlives each test, so SetUp has to clear it.
inline Lines& Journal() {
    static Lines lines;
    return lines;
}

// Records its hooks as "label.Hook"; finishes in enter when told to, consumes one event.
class Probe : public engine::FsmAction {
public:
    engine::FsmString label{std::string("probe")};
    engine::FsmBool finishOnEnter{true};
    engine::FsmString consume;

    void OnInit() override { Note("Init"); }
    void OnEnter() override {
        Note("Enter");
        // Comes after the note, so the Enter line stands ahead of whatever finishing sets off.
        if (finishOnEnter.Value()) Finish();
    }
    void OnUpdate() override { Note("Update"); }
    void OnExit() override { Note("Exit"); }
    bool OnEvent(std::string_view event) override {
        // FINISHED is kept out of the journal, so expected lists name only the events a test
        // sends.
        if (event != "FINISHED") Note("Event:" + std::string(event));
        // With `consume` set to "Eat", "Eat" gives true and "Pass" gives false. The empty check
        // makes an unset `consume` match nothing, not even an empty event name.
        return !consume.Value().empty() && event == consume.Value();
    }

    static void Register() {
        engine::FsmActionBuilder<Probe>("TestProbe")
            .Param("label", &Probe::label)
            .Param("finishOnEnter", &Probe::finishOnEnter)
            .Param("consume", &Probe::consume);
    }

private:
    void Note(const std::string& hook) { Journal().push_back(label.Value() + "." + hook); }
};

// A world with the engine's types, the log and the trace captured.
class FsmTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(LOCKROOM_FIXTURES_DIR "/fsm");
        engine::Time::Reset();
        engine::RegisterEngineTypes();
        Probe::Register();
        Journal().clear();
        // Both listeners capture `this`, so they must be removed before the fixture goes away; the
        // ids are kept for that.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) warnings.emplace_back(line);
        });
        trace_ = engine::Trace::AddListener([this](const nlohmann::json& entry) {
            if (entry["type"] == "state") states.push_back(entry);
        });
        world = std::make_unique<engine::World>(engine::AssetLoader::Sources());
    }
    void TearDown() override {
        // Goes first, so that exit hooks and log lines caused by the teardown are still captured.
        world.reset();
        engine::Trace::RemoveListener(trace_);
        engine::Log::RemoveSink(sink_);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            world->Frame(1.0f / 60);
    }
    static Lines Take() {
        Lines out = Journal();
        Journal().clear();
        return out;
    }
    // A live object with an empty machine on it.
    engine::StateMachine& Machine(const std::string& objectName = "Obj") {
        // The world owns the object and the object its machine; the reference ends with them.
        return *world->CreateGameObject(objectName).AddComponent<engine::StateMachine>();
    }
    static Probe& AddProbe(engine::FsmState& state, const std::string& label, bool finish = true) {
        Probe& p = state.Add<Probe>();
        p.label.Set(label);
        p.finishOnEnter.Set(finish);
        return p;
    }
    // Builds an "objects" document and adopts its roots into the world; the error otherwise.
    std::string Load(const nlohmann::json& document, const std::string& file = "test.json") {
        std::vector<std::unique_ptr<engine::GameObject>> roots;
        std::string error;
        // Returns before any root is adopted, so a failed load leaves the world as it was; an
        // empty string means success.
        if (!engine::AssetLoader::BuildObjects(document, file, roots, error)) return error;
        for (auto& root : roots)
            world->Adopt(std::move(root));
        return {};
    }
    // A document with one object "Obj" carrying one machine with the given body.
    static nlohmann::json OneMachine(nlohmann::json body) {
        body["type"] = "StateMachine";
        // The explicit array() calls keep one-element lists as arrays, since nested braces of key
        // and value pairs turn into JSON objects.
        return {{"objects",
                 nlohmann::json::array({{{"name", "Obj"}, {"components", nlohmann::json::array({body})}}})}};
    }
    // Null means either that nothing is at the path or that the object there has no such machine.
    engine::StateMachine* Find(const std::string& path, const std::string& machine = {}) const {
        engine::GameObject* object = world->FindByPath(path);
        return object ? engine::StateMachine::Find(*object, machine) : nullptr;
    }

    std::unique_ptr<engine::World> world;
    Lines warnings;
    std::vector<nlohmann::json> states;

private:
    int sink_ = 0;
    int trace_ = 0;
};

} // namespace fsmtest
