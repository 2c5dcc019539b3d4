/*
 * Runs scripted actions that change the stage, ban input or end the level, and checks the raised
 * lines along with the camera, the input module, the scene raycaster and a running drag. RunAction
 * puts the action into the start state of an object named Script and runs a frame, so the effects
 * can be read as soon as it returns. Lists from Take() are mostly compared whole, which fixes the
 * order of the events too. The input ban and the raycaster switch outlast the Script object, so
 * tests with several cases set them again before each one.
 */
#include "ActionFixture.h"

#include "game/actions/KHGameWin.h"

#include "framework/drag/DragDataInfo.h"
#include "framework/drag/DragEntryComponent.h"
#include "framework/drag/DragManager.h"
#include "framework/input/TLInputModule.h"

#include "engine/events/Physics2DEventRaycaster.h"

#include <algorithm>
#include <memory>

namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

class StageAndOutcomeActionsTest : public action_test::ActionFixture {
protected:
    // A machine whose start state runs the one action.
    void RunAction(json action, std::vector<json> extraObjects = {}) {
        extraObjects.push_back(
            MachineObject("Script", {{"states", {{"Run", {{"actions", {std::move(action)}}}}}}}));
        Load(extraObjects);
        Frames(1);
    }
    static engine::Physics2DEventRaycaster* SceneRaycaster() {
        return MainCamera().gameObject().GetComponent<engine::Physics2DEventRaycaster>();
    }
};

TEST_F(StageAndOutcomeActionsTest, SetStageShowsTheStageClampedToTheLevel) {
    LoadScene("ThreeStages"); // starts on stage 2, stages 7.5 apart
    // Drops what loading the scene raised, so that it does not mix with the first case.
    Take();
    struct Case {
        int stage;
        int shown;
    };
    // Stages 9, 0 and -2 lie outside the level of three and have to end at 3, 1 and 1.
    for (const Case c : {Case{3, 3}, Case{9, 3}, Case{0, 1}, Case{-2, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.stage);
        RunAction({{"action", "KHSetStage"}, {"Stage", c.stage}});
        const Lines raised = Take();
        // The event carries the stage as written, before clamping: for 9 the line is "ChangeStage
        // 0 9" although stage 3 is shown. A search is used because other lines may be raised
        // beside it.
        EXPECT_NE(std::find(raised.begin(), raised.end(), "ChangeStage 0 " + std::to_string(c.stage)),
                  raised.end());
        // Stage 1 sits at x 0, so stage 3 is at 7.5 * 2 = 15.
        EXPECT_NEAR(CameraX(), 7.5f * static_cast<float>(c.shown - 1), 1e-4);
        world_->Destroy(Object("Script"));
        Frames(1);
    }
}

TEST_F(StageAndOutcomeActionsTest, TouchBanStopsTheWholeInputOrOnlyTheScene) {
    struct Case {
        bool global;
        bool ban;
        bool inputBanned;
        bool sceneTaps;
        Lines raised;
    };
    // The event argument says whether touch is allowed, so it is the opposite of Ban. The global
    // cases raise nothing and leave the raycaster alone.
    const Case cases[] = {
        {true, true, true, true, {}},
        {true, false, false, true, {}},
        {false, true, false, false, {"GameTouchBan false"}},
        {false, false, false, true, {"GameTouchBan true"}},
    };
    ASSERT_NE(SceneRaycaster(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.global ? "global " : "scene ") + (c.ban ? "ban" : "lift"));
        // Global cases start from the opposite of the expected ban, so the action has to change
        // it. Scene cases start unbanned and must stay so.
        TLDirector::SP->InputModule()->SetBan(!c.inputBanned && c.global);
        SceneRaycaster()->SetEnabled(true);
        RunAction({{"action", "KHTouchBan"}, {"IsGlobal", c.global}, {"Ban", c.ban}});
        EXPECT_EQ(TLDirector::SP->InputModule()->Ban(), c.inputBanned);
        EXPECT_EQ(SceneRaycaster()->Enabled(), c.sceneTaps);
        EXPECT_EQ(Take(), c.raised);
        world_->Destroy(Object("Script"));
        Frames(1);
    }
    // The input module is shared, so later tests must find it open.
    TLDirector::SP->InputModule()->SetBan(false);
}

TEST_F(StageAndOutcomeActionsTest, CameraStageBoxGivesTheCameraReasonForHidingTheArrows) {
    for (bool visible : {false, true}) {
        RunAction({{"action", "KHCameraVisbleStageBox"}, {"Visble", visible}});
        EXPECT_EQ(Take(), (Lines{std::string("KHUI_GameUI_VisbleStageBtnBox ") +
                                 (visible ? "true" : "false") + " 2"}));
        world_->Destroy(Object("Script"));
        Frames(1);
    }
}

// The dragged view of a drag in progress: records how its drag ended.
class RecordingView : public DragEntryComponent {
public:
    std::string ended;
    // A drag that is dropped or returned comes through here, so it can be told apart from one that
    // is destroyed.
    void OnDrop(bool isDrop, DragDataInfo&) override { ended = isDrop ? "dropped" : "returned"; }
    void ForceDestroy() override { ended = "destroyed"; }
};

TEST_F(StageAndOutcomeActionsTest, WinAndLoseEndTheLevelInTheirOrder) {
    struct Case {
        const char* action;
        Lines raised;
    };
    // Winning adds LevelWin and shows panel 3, losing shows panel 4. GameOver comes last in both.
    const Case cases[] = {
        {"KHGameWin", {"GameTouchBan false", "LevelWin", "TLUIShow 3", "GameOver"}},
        {"KHGameLose", {"GameTouchBan false", "TLUIShow 4", "GameOver"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The outcome before this one switched the raycaster off; without this line the check
        // below would hold whatever the action did.
        SceneRaycaster()->SetEnabled(true);
        RunAction({{"action", c.action}});
        EXPECT_EQ(Take(), c.raised);
        EXPECT_FALSE(SceneRaycaster()->Enabled()) << "scene objects stop taking taps";
        world_->Destroy(Object("Script"));
        Frames(1);
    }
}

TEST_F(StageAndOutcomeActionsTest, TheOutcomeImageGoesToThePanelBeforeItShows) {
    RunAction({{"action", "KHGameLose"}, {"sprite", {{"object", "Photo"}}}}, {{{"name", "Photo"}}});
    EXPECT_EQ(Take(), (Lines{"GameTouchBan false", "TLUIUserData 4 object:Photo", "TLUIShow 4", "GameOver"}));
}

TEST_F(StageAndOutcomeActionsTest, WinningDuringADragDestroysTheViewWithoutReturningThePiece) {
    engine::GameObject& view = world_->CreateGameObject("DragView");
    auto* entry = view.AddComponent<RecordingView>();
    auto drag = std::make_shared<DragDataInfo>();
    drag->DragEntry = engine::Ref<DragEntryComponent>(entry);
    DragManager::SP().StartDrag(drag);
    RunAction({{"action", "KHGameWin"}});
    // The override of ForceDestroy records the call and destroys nothing, so the view can still be
    // read here.
    EXPECT_EQ(entry->ended, "destroyed");
    EXPECT_FALSE(DragManager::SP().IsDragging());
}

TEST_F(StageAndOutcomeActionsTest, TheDebugWinIsTheScriptedWin) {
    RunAction({{"action", "KHGameWin"}});
    const Lines scripted = Take();
    // Called directly, without a state machine, and must raise the same lines in the same order.
    KHGameWin::Run();
    EXPECT_EQ(Take(), scripted);
}

TEST_F(StageAndOutcomeActionsTest, InitStateKeepsTheMachineInItsStateAcrossASwitchOff) {
    for (bool withInitState : {true, false}) {
        SCOPED_TRACE(withInitState);
        json start = {{"actions", withInitState ? json::array({{{"action", "KHInitState"}}}) : json::array()},
                      {"on", {{"Go", "Later"}}}};
        Load({MachineObject("Drawer", {{"start", "Start"},
                                       {"events", {"Go"}},
                                       {"states", {{"Start", start}, {"Later", json::object()}}}})});
        Frames(1);
        // The machine must have left Start before the switch-off, or both variants would end in
        // the same state. Without KHInitState, switching on again takes it back to Start.
        Machine("Drawer").SendEvent("Go");
        Object("Drawer").SetActive(false);
        Object("Drawer").SetActive(true);
        EXPECT_EQ(Machine("Drawer").ActiveStateName(), withInitState ? "Later" : "Start");
        world_->Destroy(Object("Drawer"));
        Frames(1);
    }
}

} // namespace
