/*
 * Drives the stage transitions of a level and checks the stage number, the camera position, the
 * global seen by scripts and the interface events together. The instant variants do all of this
 * inside Init or Transform. The machine variant changes the number first and leaves the camera and
 * buttons to its state machine, unless that machine cannot play. Events land in journal_, which is
 * cleared before the step under test so that only its own events are compared.
 */
#include "game/level/KHStageTransitionDefault.h"
#include "game/level/KHStageTransitionMachine.h"
#include "game/level/KHStageTransitionOld.h"
#include "game/level/LevelScene.h"

#include "support/LevelFixture.h"

#include "engine/fsm/StateMachine.h"

#include <functional>

namespace {

using level_test::LevelFixture;

// Selects the component that Make adds. The expected positions give 8.55 per stage for Default and
// 7.5 for Old: stage 3 stands at 2 * 7.5 = 15.
enum class Width { Default, Old };

class StageTransitionTest : public LevelFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the scene loading relies on it. The journal is
        // emptied last, so events raised while loading do not count.
        LevelFixture::SetUp();
        LoadScene("Empty");
        journal_.clear();
    }

    // The game object owns the returned component, so the reference is dead once that object is
    // destroyed.
    KHStageTransitionBase& Make(Width variant) {
        engine::GameObject& level = world_->CreateGameObject("Level");
        if (variant == Width::Old) return *level.AddComponent<KHStageTransitionOld>();
        return *level.AddComponent<KHStageTransitionDefault>();
    }
    // Tests call this only when they want the global to exist. The returned handle lets them read
    // what the transition wrote.
    static std::shared_ptr<engine::FsmVariable> DeclareStageGlobal() {
        return engine::FsmGlobals::Declare("KHGlobalCurStage", engine::FsmVarType::Int, engine::Variant(0));
    }
};

// The stage is clamped to 1..total before the camera is placed at (stage - 1) * width. Stage 7 of
// 3 becomes 3, which gives 2 * 8.55 = 17.1.
TEST_F(StageTransitionTest, InitPutsTheCameraOnTheClampedStageAndReportsTheButtons) {
    struct Case {
        const char* name;
        Width variant;
        int stage, total;
        int expectedStage;
        float expectedX;
        const char* expectedMode;
    };
    // The button event carries -1 for a single stage, 0 on the first stage, 1 between the ends and
    // 2 on the last.
    const Case cases[] = {
        {"single stage hides both buttons", Width::Default, 1, 1, 1, 0, "KHUI_GameUI_UpdateStageBtn -1"},
        {"first of three", Width::Default, 1, 3, 1, 0, "KHUI_GameUI_UpdateStageBtn 0"},
        {"middle of three", Width::Default, 2, 3, 2, 8.55f, "KHUI_GameUI_UpdateStageBtn 1"},
        {"last of three, configured width", Width::Default, 3, 3, 3, 17.1f, "KHUI_GameUI_UpdateStageBtn 2"},
        {"last of three, old width", Width::Old, 3, 3, 3, 15, "KHUI_GameUI_UpdateStageBtn 2"},
        {"past the last stage", Width::Default, 7, 3, 3, 17.1f, "KHUI_GameUI_UpdateStageBtn 2"},
        // Stage 0 equals the value before Init, yet must not survive it.
        {"stage zero", Width::Default, 0, 3, 1, 0, "KHUI_GameUI_UpdateStageBtn 0"},
        {"negative stage", Width::Old, -2, 3, 1, 0, "KHUI_GameUI_UpdateStageBtn 0"},
        {"no stages counts as one", Width::Default, 1, 0, 1, 0, "KHUI_GameUI_UpdateStageBtn -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal_.clear();
        // Starting at x = -4, which no row expects, proves that Init sets x even for stage 1. The
        // y and z values must come through unchanged.
        MainCamera().transform().SetPosition({-4, 1, -10});
        const auto global = DeclareStageGlobal();
        KHStageTransitionBase& transition = Make(c.variant);

        transition.Init(c.stage, c.total);

        EXPECT_EQ(transition.CurStage(), c.expectedStage);
        EXPECT_EQ(global->Value().AsInt(), c.expectedStage);
        const engine::Vec3 at = MainCamera().transform().Position();
        EXPECT_NEAR(at.x, c.expectedX, 1e-4);
        EXPECT_EQ(at.y, 1);
        EXPECT_EQ(at.z, -10);
        EXPECT_EQ(journal_,
                  (std::vector<std::string>{"KHUI_GameUI_VisbleStageBtnBox true 1", c.expectedMode}));
        // Rows reuse the object name Level, so the old one is destroyed and a frame is run before
        // the next row creates its own.
        world_->Destroy(transition.gameObject());
        Frames(1);
    }
}

TEST_F(StageTransitionTest, InitTakesTheConfiguredWidthAndWorksWithoutTheStageGlobal) {
    // This is a reference into the shared configuration, so the old width has to be put back for
    // later tests.
    float& width = KHConfig::SP().m_KHStageTransitionInterval;
    const float previous = width;
    width = 10;
    KHStageTransitionBase& transition = Make(Width::Default);
    transition.Init(2, 2);
    // Restored before the checks: Interval() must still be 10, which shows that the transition
    // keeps its own width and does not read the configuration again.
    width = previous;
    EXPECT_FLOAT_EQ(transition.Interval(), 10);
    EXPECT_FLOAT_EQ(CameraX(), 10);
    // No global was declared here, and Init must not create one.
    EXPECT_EQ(engine::FsmGlobals::Find("KHGlobalCurStage"), nullptr);
}

// Transform clamps like Init and returns the stage actually reached. From 2 to 6 with three stages
// gives 3 and x = 17.1.
TEST_F(StageTransitionTest, TransformClampsMovesAndReturnsTheStageShown) {
    struct Case {
        int from, to;
        int expectedStage;
        float expectedX;
        std::vector<std::string> expectedEvents;
    };
    const std::vector<Case> cases = {
        {2, 2, 2, 8.55f, {}}, // the current stage: nothing moves, nothing is raised
        {1, 2, 2, 8.55f, {"KHUI_GameUI_VisbleStageBtnBox true 1", "KHUI_GameUI_UpdateStageBtn 1"}},
        {2, 6, 3, 17.1f, {"KHUI_GameUI_VisbleStageBtnBox true 1", "KHUI_GameUI_UpdateStageBtn 2"}},
        {3, 0, 1, 0, {"KHUI_GameUI_VisbleStageBtnBox true 1", "KHUI_GameUI_UpdateStageBtn 0"}},
        {2, -5, 1, 0, {"KHUI_GameUI_VisbleStageBtnBox true 1", "KHUI_GameUI_UpdateStageBtn 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
        const auto global = DeclareStageGlobal();
        KHStageTransitionBase& transition = Make(Width::Default);
        transition.Init(c.from, 3);
        // Init raises the same two events, so they are dropped before Transform is judged.
        journal_.clear();

        EXPECT_EQ(transition.Transform(c.to), c.expectedStage);

        EXPECT_EQ(transition.CurStage(), c.expectedStage);
        EXPECT_EQ(global->Value().AsInt(), c.expectedStage);
        EXPECT_NEAR(CameraX(), c.expectedX, 1e-4);
        EXPECT_EQ(journal_, c.expectedEvents);
        world_->Destroy(transition.gameObject());
        Frames(1);
    }
}

class MachineTransitionTest : public LevelFixture {};

TEST_F(MachineTransitionTest, ButtonsAndCameraWaitForTheMachinesMiddle) {
    LoadScene("MachineStages");
    Frames(1); // starts
    engine::GameObject* level = world_->FindByPath("Level");
    ASSERT_NE(level, nullptr);
    // The cast gives null if the scene's level uses another transition variant, and the test then
    // stops at the assertion.
    auto* transition =
        dynamic_cast<KHStageTransitionMachine*>(level->GetComponent<LevelScene>()->Transition());
    ASSERT_NE(transition, nullptr);
    engine::StateMachine* machine = engine::StateMachine::Find(*level);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(Raised("KHUI_GameUI_UpdateStageBtn"),
              (std::vector<std::string>{"KHUI_GameUI_UpdateStageBtn 0"}));
    journal_.clear();

    // The argument 1 takes the level from stage 1 to stage 2.
    Raise("ChangeStage", {engine::Variant(1)});

    // The machine has started its transition; the view and the buttons have not changed yet,
    // while the scripts already see the new stage.
    EXPECT_EQ(machine->ActiveStateName(), "StartStageTransform");
    EXPECT_EQ(transition->CurStage(), 2);
    EXPECT_EQ(engine::FsmGlobals::Find("KHGlobalCurStage")->Value().AsInt(), 2);
    EXPECT_EQ(CameraX(), 0);
    EXPECT_TRUE(journal_.empty());

    // Thirty frames are enough for the machine to play through and return to Idle. The camera move
    // and both events must have happened by then, once each.
    Frames(30);
    EXPECT_EQ(machine->ActiveStateName(), "Idle");
    EXPECT_NEAR(CameraX(), 8.55f, 1e-4);
    EXPECT_EQ(journal_, (std::vector<std::string>{"KHUI_GameUI_VisbleStageBtnBox true 1",
                                                  "KHUI_GameUI_UpdateStageBtn 1"}));
}

// A machine variant that nothing can play falls back to the instant move: the camera, the arrows'
// hiding reason and the buttons all follow the stage, never only the stage number.
TEST_F(MachineTransitionTest, WithoutAPlayableMachineTheStageChangesAtOnce) {
    struct Case {
        const char* title;
        bool withMachine;
        const char* warning;
    };
    const Case cases[] = {{"no machine", false, "has no state machine"},
                          {"no start state", true, "has no state 'StartStageTransform'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        LoadScene("Empty");
        engine::GameObject& level = world_->CreateGameObject("Level");
        // The second row has a machine, but one with only an Idle state, so the state that starts
        // the transition cannot be found.
        if (c.withMachine) level.AddComponent<engine::StateMachine>()->AddState("Idle");
        auto* transition = level.AddComponent<KHStageTransitionMachine>();
        // Cleared so that the single problem counted below is the one Init reports. Transform is
        // then called without any frame being run, so the move has to be complete when it returns.
        problems_.clear();
        transition->Init(1, 3);
        ASSERT_EQ(problems_.size(), 1u);
        EXPECT_NE(problems_.front().find(c.warning), std::string::npos) << problems_.front();
        journal_.clear();
        EXPECT_EQ(transition->Transform(3), 3);
        EXPECT_NEAR(CameraX(), 17.1f, 1e-4);
        EXPECT_EQ(journal_, (std::vector<std::string>{"KHUI_GameUI_VisbleStageBtnBox true 1",
                                                      "KHUI_GameUI_UpdateStageBtn 2"}));
        world_->Destroy(level);
        Frames(1);
    }
}

} // namespace
