/*
 * Checks how a helper switches a state machine to a named state. Before the machine's first frame
 * the name replaces the start state; afterwards the switch takes effect at once and the start
 * state is left alone. Log lines are captured because a name the machine doesn't know is reported
 * there and changes nothing.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fsm/StateMachine.h"
#include "framework/core/KHHelpUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ChangeFSMStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        world = std::make_unique<engine::World>();
        sink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        machine = world->CreateGameObject("Level").AddComponent<engine::StateMachine>();
        for (const char* state : {"Intro", "Stage2", "StartStageTransform"})
            machine->AddState(state);
        machine->SetStartState("Intro");
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be removed before the fixture goes. The world
        // goes first, while its log lines still have somewhere to land.
        world.reset();
        engine::Log::RemoveSink(sink);
    }

    std::unique_ptr<engine::World> world;
    engine::StateMachine* machine = nullptr;
    std::vector<std::string> logged;
    int sink = 0;
};

TEST_F(ChangeFSMStateTest, BeforeTheMachineStartsItBecomesTheStartState) {
    KHHelpUtils::ChangeFSMState(machine, "Stage2");
    EXPECT_EQ(machine->ActiveState(), nullptr);
    EXPECT_EQ(machine->StartState(), "Stage2");
    world->Frame(1.0f / 60);
    EXPECT_EQ(machine->ActiveStateName(), "Stage2");
}

TEST_F(ChangeFSMStateTest, AStartedMachineSwitchesAtOnce) {
    world->Frame(1.0f / 60);
    ASSERT_EQ(machine->ActiveStateName(), "Intro");
    KHHelpUtils::ChangeFSMState(machine, "StartStageTransform");
    EXPECT_EQ(machine->ActiveStateName(), "StartStageTransform");
    EXPECT_EQ(machine->StartState(), "Intro");
}

TEST_F(ChangeFSMStateTest, NoMachineOrAnUnknownStateChangesNothing) {
    KHHelpUtils::ChangeFSMState(nullptr, "Stage2");
    KHHelpUtils::ChangeFSMState(machine, "Nowhere");
    EXPECT_EQ(machine->StartState(), "Intro");
    // One line for two calls: the null machine is passed over silently, and the unknown name is
    // reported.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("no state 'Nowhere'"), std::string::npos);
    world->Frame(1.0f / 60);
    // The same unknown name again, now against a running machine, where a switch would be
    // immediate.
    KHHelpUtils::ChangeFSMState(machine, "Nowhere");
    EXPECT_EQ(machine->ActiveStateName(), "Intro");
}

} // namespace
