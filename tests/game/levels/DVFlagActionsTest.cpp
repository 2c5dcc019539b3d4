/*
 * Runs the level actions that read and write shared flags, each inside a small state machine built
 * from JSON. "Go" takes the machine from Idle to Check, where the action under test runs; if it
 * sends "Hit" or "Miss" the machine moves on, so the name of the active state is the test's
 * result. The flags live in the DVInstance singleton, which is how one machine's action can
 * release another that is waiting.
 */
#include "game/support/LevelFixture.h"

#include "game/core/DVInstance.h"

#include "engine/fsm/StateMachine.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using level_test::LevelFixture;

// Level machines built from their files' text, with the events they send collected.
class DVFlagActionsTest : public LevelFixture {
protected:
    // The singleton outlasts a test, so its flags are reset here and again in TearDown; otherwise
    // one test's button press would count in the next.
    void SetUp() override {
        LevelFixture::SetUp();
        LoadScene("Empty");
        DVInstance::SP() = DVInstance();
    }
    void TearDown() override {
        DVInstance::SP() = DVInstance();
        LevelFixture::TearDown();
    }
    // One machine "Flags" waiting in "Idle"; "Go" enters "Check", which runs `actions` and then
    // moves to "Fired" on the event "Hit".
    engine::StateMachine& Machine(const nlohmann::json& actions, const std::string& name = "Flags") {
        // One machine of a name at a time: a waiting one would take the flags the next case sets.
        if (engine::GameObject* earlier = world_->FindByPath(name)) {
            // Only a machine of the same name is removed, so one built under another name goes on
            // waiting. The frame lets the old object go before its namesake is adopted.
            world_->Destroy(*earlier);
            Frames(1);
        }
        const nlohmann::json document = {
            {"objects",
             {{{"name", name},
               {"components",
                {{{"type", "StateMachine"},
                  {"name", "Flags"},
                  {"start", "Idle"},
                  {"events", {"Go", "Hit", "Miss"}},
                  {"states",
                   {{"Idle", {{"on", {{"Go", "Check"}}}}},
                    {"Check", {{"actions", actions}, {"on", {{"Hit", "Fired"}, {"Miss", "Missed"}}}}},
                    {"Fired", nlohmann::json::object()},
                    {"Missed", nlohmann::json::object()}}}}}}}}}};
        std::vector<std::unique_ptr<engine::GameObject>> roots;
        std::string error;
        // EXPECT, because ASSERT needs a function that returns void. After a failed build `roots`
        // may be empty, and front() below relies on it not being so.
        EXPECT_TRUE(engine::AssetLoader::BuildObjects(document, "Flags.json", roots, error)) << error;
        engine::GameObject& object = world_->Adopt(std::move(roots.front()));
        // Gives the machine a frame to start and reach Idle, the one state that answers "Go".
        Frames(1);
        return *engine::StateMachine::Find(object, "Flags");
    }
    // Returns "Check" when the action sent nothing within the given frames, "Fired" after "Hit"
    // and "Missed" after "Miss".
    std::string Run(engine::StateMachine& machine, int frames = 1) {
        machine.SendEvent("Go");
        Frames(frames);
        return machine.ActiveStateName();
    }
};

TEST_F(DVFlagActionsTest, TheFirstLevelGuideActionAsksWhetherTheGuideIsDone) {
    const nlohmann::json guide = {{{"action", "L1_Guide"}, {"falseEvent", "Miss"}, {"trueEvent", "Hit"}}};
    EXPECT_EQ(Run(Machine(guide)), "Missed");
    KHUserDataManager::SP().SetIsGuide(true);
    EXPECT_EQ(Run(Machine(guide)), "Fired");
}

TEST_F(DVFlagActionsTest, TheS24StepFiresOnlyWhenArmedAndThenTheNextStageButtonWasPressed) {
    const nlohmann::json wait = {{{"action", "L24_GetBool"}, {"trueEvent", "Hit"}, {"everyFrame", true}}};
    DVInstance& flags = DVInstance::SP();
    flags.L24Guide = true; // pressed before the step was armed
    // Named "Waiting" so that the "Flags" machines built below don't replace it. Three frames give
    // the everyFrame action several readings, and L24Guide alone must not release it.
    engine::StateMachine& machine = Machine(wait, "Waiting");
    EXPECT_EQ(Run(machine, 3), "Check");

    // The test sets no flag itself here: L24_SetBool runs on a second machine, and the waiting one
    // notices through DVInstance.
    Run(Machine({{{"action", "L24_SetBool"}}}));
    // The waiting machine may have had its turn before the other one ran its action, so it gets
    // one more frame.
    Frames(1);
    EXPECT_EQ(machine.ActiveStateName(), "Fired");
    EXPECT_FALSE(flags.IsL24Bool) << "disarmed once it fired";

    Run(Machine({{{"action", "L24_ReBool"}}}));
    EXPECT_FALSE(flags.L24Guide);
}

TEST_F(DVFlagActionsTest, TheS45StageFlagsFireOnceAndClear) {
    DVInstance& flags = DVInstance::SP();
    flags.IsL45S1Bool = true; // the next-stage button was pressed
    EXPECT_EQ(Run(Machine({{{"action", "L45_S1NextEvent"}, {"trueEvent", "Hit"}, {"everyFrame", true}}})),
              "Fired");
    EXPECT_FALSE(flags.IsL45S1Bool);
    // Nothing is set in between: this action fires on the false that the action above left behind.
    EXPECT_EQ(Run(Machine({{{"action", "L45_S1FalseEvent"}, {"trueEvent", "Hit"}, {"everyFrame", true}}})),
              "Fired");

    struct Case {
        const char* action;
        bool s2;
        const char* state;
    };
    const Case cases[] = {{"L45_S2NextEvent", true, "Fired"},
                          {"L45_S2NextEvent", false, "Check"},
                          {"L45_S2FalseEvent", false, "Fired"},
                          {"L45_S2FalseEvent", true, "Check"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.s2 ? " after a previous-stage press" : ""));
        // Set again for each case, as an action that fired may have changed it.
        flags.IsL45S2Bool = c.s2;
        EXPECT_EQ(Run(Machine({{{"action", c.action}, {"trueEvent", "Hit"}, {"everyFrame", true}}})),
                  c.state);
    }

    // Without everyFrame a reading action tests nothing.
    flags.IsL45S1Bool = true;
    EXPECT_EQ(Run(Machine({{{"action", "L45_S1NextEvent"}, {"trueEvent", "Hit"}}})), "Check");
    // Still true, so the action neither sent its event nor used up the press.
    EXPECT_TRUE(flags.IsL45S1Bool);
    // The last case set IsL45S2Bool and the step above IsL45S1Bool, so this one action has both to
    // clear.
    Run(Machine({{{"action", "L45_ReBool"}}}));
    EXPECT_FALSE(flags.IsL45S1Bool);
    EXPECT_FALSE(flags.IsL45S2Bool);
}

} // namespace
