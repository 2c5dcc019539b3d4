/*
 * Tests the game's input module: how touches, mouse and keys turn into pointer and navigation
 * events on UI objects. The fixture switches the engine's module off and adds a probe subclass
 * beside it; queued input is handled in the next frame and reaches recorders that append to one
 * shared log, whose order the tests compare. Parameterized suites vary click timing, touch
 * support, the way the module is stopped and which module navigates. Other tests check how long
 * the record of a finger lives, since click counting and later lookups depend on it.
 */
#include "engine/EventsTestSupport.h"

#include "framework/input/TLInputModule.h"

#include "engine/core/Time.h"
#include "engine/events/AxisEventData.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace {

using engine::Vec2;
using Lines = std::vector<std::string>;

// The module with a way to feed one touch straight into its touch path, as a finger whose
// first and last sight fall in the same frame.
class ProbeModule : public TLInputModule {
public:
    // Runs the lookup and the press step back to back, outside the frame loop. The two flags are
    // filled in by the lookup, so a single touch can carry both a press and a release.
    void FeedTouch(const engine::Touch& touch) {
        bool pressed = false;
        bool released = false;
        engine::PointerEventData& data = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(data, pressed, released);
    }
};

// Writes the navigation events it receives, with the time of each move.
class NavigationRecorder : public engine::Component,
                           public engine::IUpdateSelectedHandler,
                           public engine::IMoveHandler,
                           public engine::ISubmitHandler,
                           public engine::ICancelHandler {
public:
    // Not owned, and it must be set before the first event: the overrides write through it
    // unchecked.
    std::vector<std::string>* log = nullptr;
    std::vector<std::pair<engine::MoveDirection, float>> moves;

    void OnUpdateSelected(engine::BaseEventData&) override { log->push_back("update"); }
    void OnMove(engine::AxisEventData& data) override {
        // Unscaled time keeps the measured gaps independent of the time scale.
        moves.emplace_back(data.moveDir, engine::Time::UnscaledTime());
        log->push_back("move");
    }
    void OnSubmit(engine::BaseEventData&) override { log->push_back("submit"); }
    void OnCancel(engine::BaseEventData&) override { log->push_back("cancel"); }
};

// The UI event fixture driven by the game's module instead of the engine's own.
class InputModuleTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        module->SetEnabled(false); // the engine's module stays out of the way
        tl = system->gameObject().AddComponent<ProbeModule>();
    }
    engine::GameObject& Target(const std::string& name, Vec2 at = {}, Vec2 size = {100, 100}) {
        engine::Image& image = MakeImage(name, canvas->gameObject(), size, at);
        // The recorder's lines carry the object's name, as in "Key:enter", so several targets can
        // share one log.
        Record<EventRecorder>(image.gameObject());
        return image.gameObject();
    }
    // `step` is the length of each frame in seconds, which lets a test count frames to reach a
    // given time.
    void Frames(int n, float step = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            world->Frame(step);
    }

    ProbeModule* tl = nullptr;
};

TEST_F(InputModuleTest, ATapSeenInOneFrameGoesDownUpClickAndLeavesEverythingItEntered) {
    engine::GameObject& card = Target("Card", {}, {300, 300});
    // The badge is a child of the card and lies over its centre. A touch there enters both, child
    // first, but the press, release and click go to the badge alone.
    engine::Image& badge = MakeImage("Badge", card, {100, 100});
    Record<EventRecorder>(badge.gameObject());
    Frame();
    // A finger the module has never seen, already lifting: pressed and released at once.
    engine::Touch touch;
    touch.fingerId = 3;
    touch.position = At({});
    touch.phase = engine::TouchPhase::Ended;
    tl->FeedTouch(touch);
    EXPECT_EQ(log, (Lines{"Badge:enter", "Card:enter", "Badge:down", "Badge:up", "Badge:click", "Badge:exit",
                          "Card:exit"}));
    // The record outlives the lift, but what it pointed at is cleared: no entered object and an
    // empty hover list.
    ASSERT_NE(tl->GetCurPointerData(3), nullptr);
    EXPECT_FALSE(tl->GetCurPointerData(3)->pointerEnter);
    EXPECT_TRUE(tl->GetCurPointerData(3)->hovered.empty());
}

TEST_F(InputModuleTest, ATapOverFramesGivesTheSameOrder) {
    Target("Target");
    Frame();
    Press(At({}));
    Release(At({}));
    EXPECT_EQ(log, (Lines{"Target:enter", "Target:down", "Target:up", "Target:click", "Target:exit"}));
}

// Presses on the same handler while another finger holds the screen, so the records live on and
// only the time between presses decides.
struct ClickCase {
    const char* name;
    std::vector<float> pressTimes; // seconds after the first press
    // The expected count after each press, so it needs as many entries as `pressTimes`.
    std::vector<int> clickCounts;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class InputModuleClickTest : public InputModuleTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(InputModuleClickTest, PressesOnTheSameHandlerCountUpWithinTheInterval) {
    const ClickCase& c = GetParam();
    auto& recorder = *Target("Target").GetComponent<EventRecorder>();
    Frame();
    engine::Input::PressFinger(1, At({300, 500})); // holds the records
    Frame();
    // The extra 0.01 s gives the first frame a positive length: for an entry of 0 the world
    // advances by just that much.
    const float start = engine::Time::UnscaledTime() + 0.01f;
    std::vector<int> counts;
    for (float at : c.pressTimes) {
        // The press lands in the frame that ends at `start + at`.
        world->Frame(start + at - engine::Time::UnscaledTime());
        // A round spends two 5 ms frames on press and release, so entries must lie more than 0.01
        // s apart, or the next frame length would not be positive.
        engine::Input::PressFinger(0, At({}));
        world->Frame(0.005f);
        engine::Input::ReleaseFinger(0, At({}));
        world->Frame(0.005f);
        // Read after the release frame, because the click is sent when the finger lifts.
        counts.push_back(recorder.lastClickCount);
    }
    // The interval runs from the previous press, not from the first: with presses at 0, 0.2 and
    // 0.45 s the third comes 0.25 s after the second and still counts 3. The 0.4 s gap from 0.2 to
    // 0.6 s starts again at 1.
    EXPECT_EQ(counts, c.clickCounts);
}

// Each press happens one 5 ms frame after the scheduled time; gaps are press to press.
INSTANTIATE_TEST_SUITE_P(InputModuleClicks, InputModuleClickTest,
                         ::testing::Values(ClickCase{"DoubleAndTriple", {0, 0.2f, 0.45f}, {1, 2, 3}},
                                           ClickCase{"JustInside", {0, 0.29f}, {1, 2}},
                                           ClickCase{
                                               "APauseStartsAgain", {0, 0.2f, 0.6f, 0.7f}, {1, 2, 1, 2}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(InputModuleTest, ALiftedFingersRecordHoldsThatFramesRaycastUntilAFrameWithoutTouches) {
    Target("Door", {-200, 0});
    Target("Key", {200, 0});
    Frame();
    Press(At({-200, 0}));
    Move(At({200, 0}));
    Release(At({200, 0}));
    engine::PointerEventData* data = tl->GetCurPointerData(0);
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->pointerCurrentRaycast.gameObject);
    // The finger went down on the door and lifted over the key, so the record has to name the
    // object under the lift, not the pressed one.
    EXPECT_EQ(data->pointerCurrentRaycast.gameObject->Name(), "Key");

    EXPECT_EQ(tl->GetCurPointerData(7), nullptr);
    EXPECT_EQ(tl->PointerCount(), 1u) << "a lookup never creates a record";

    Frame();
    EXPECT_EQ(tl->GetCurPointerData(0), nullptr);
    EXPECT_EQ(tl->PointerCount(), 0u);
}

TEST_F(InputModuleTest, ALiftedFingersRecordStaysWhileAnotherFingerIsDown) {
    Target("Target");
    Frame();
    // Finger 1 stays down away from the target, so no frame is without touches and the record of
    // finger 0 is kept.
    engine::Input::PressFinger(1, At({300, 500}));
    Press(At({}));
    Release(At({}));
    Frames(3);
    EXPECT_NE(tl->GetCurPointerData(0), nullptr);
    engine::Input::ReleaseFinger(1, At({300, 500}));
    // The first frame still sees finger 1 lifting; the second has no touches and clears both
    // records, including the one finger 0 left behind.
    Frames(2);
    EXPECT_EQ(tl->GetCurPointerData(0), nullptr);
    EXPECT_EQ(tl->GetCurPointerData(1), nullptr);
}

struct MouseCase {
    const char* name;
    bool touchSupported;
    // The whole expected log, in order; empty when the mouse is to be ignored.
    Lines events;
};

void PrintTo(const MouseCase& c, std::ostream* os) {
    *os << c.name;
}

class InputModuleMouseTest : public InputModuleTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(InputModuleMouseTest, TheMouseCountsOnlyWithoutTouchSupport) {
    const MouseCase& c = GetParam();
    engine::Input::SetTouchSupported(c.touchSupported);
    engine::GameObject& target = Target("Target");
    Frame();
    engine::Input::QueueMouseMove(At({}));
    // Move, press and release each get a frame of their own, so the module meets them as separate
    // steps.
    Frame();
    engine::Input::QueueMouseButton(engine::MouseButton::Left, true);
    Frame();
    engine::Input::QueueMouseButton(engine::MouseButton::Left, false);
    Frame();
    EXPECT_EQ(log, c.events);
    // The mouse stays over the target after the click, so the target is still focused and no exit
    // line is expected, unlike a finger that lifts.
    EXPECT_EQ(tl->GetCurrentFocusedGameObject(), c.touchSupported ? nullptr : &target);
}

INSTANTIATE_TEST_SUITE_P(InputModuleMouse, InputModuleMouseTest,
                         ::testing::Values(MouseCase{"TouchDeviceIgnoresIt", true, {}},
                                           MouseCase{
                                               "DesktopWithoutTouch",
                                               false,
                                               {"Target:enter", "Target:down", "Target:up", "Target:click"}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(InputModuleTest, TheRightMouseButtonClicksToo) {
    engine::Input::SetTouchSupported(false);
    Target("Target");
    Frame();
    engine::Input::QueueMouseMove(At({}));
    Frame();
    // Drops the enter line caused by moving the mouse onto the target.
    log.clear();
    engine::Input::QueueMouseButton(engine::MouseButton::Right, true);
    Frame();
    engine::Input::QueueMouseButton(engine::MouseButton::Right, false);
    Frame();
    // Enter lines that come along with the right button are taken out, so the check covers only
    // press, release and click.
    std::erase_if(log, [](const std::string& line) { return line.ends_with(":enter"); });
    EXPECT_EQ(log, (Lines{"Target:down", "Target:up", "Target:click"}));
}

// Ways the module is told to stand still: the ban, and a desktop window without focus.
enum class Stop { Ban, NoFocus };
void PrintTo(Stop stop, std::ostream* os) {
    *os << (stop == Stop::Ban ? "Ban" : "NoFocus");
}

class InputModuleStopTest : public InputModuleTest, public ::testing::WithParamInterface<Stop> {
protected:
    // True stops the module and false lets it go on. Focus has the opposite sense, hence the
    // negation.
    void Apply(bool stopped) {
        if (GetParam() == Stop::Ban)
            tl->SetBan(stopped);
        else
            system->SetFocused(!stopped);
    }
};

TEST_P(InputModuleStopTest, NothingReachesAnyObjectAndRecordsStandStill) {
    if (GetParam() == Stop::NoFocus && !TLInputModule::ShouldIgnoreEventsOnNoFocus())
        GTEST_SKIP() << "only desktops ignore events without focus";
    Target("Target");
    engine::GameObject& field = Target("Field", {0, 300});
    // The field now carries both recorders, so pointer and navigation events alike would show if
    // one got through.
    auto& nav = Record<NavigationRecorder>(field);
    Frame();
    Press(At({200, 0})); // a finger down elsewhere before the stop
    ASSERT_NE(tl->GetCurPointerData(0), nullptr);
    system->SetSelectedGameObject(&field);
    log.clear();

    Apply(true);
    // The finger lifts while the module is stopped, so the module misses it. The record made by
    // the press has to stay as it is until the module runs again.
    engine::Input::ReleaseFinger(0, At({200, 0}));
    Frame();
    Tap(At({}));
    // Held for five frames, these keys would give a move and a submit if the module were running.
    engine::Input::QueueKey(engine::KeyCode::RightArrow, true);
    engine::Input::QueueKey(engine::KeyCode::Return, true);
    Frames(5);
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    EXPECT_TRUE(nav.moves.empty());
    EXPECT_NE(tl->GetCurPointerData(0), nullptr) << "records are neither updated nor removed";

    // The keys go up before the module resumes, so no held direction is left to navigate with
    // afterwards.
    engine::Input::QueueKey(engine::KeyCode::RightArrow, false);
    engine::Input::QueueKey(engine::KeyCode::Return, false);
    Apply(false);
    Frames(2);
    EXPECT_EQ(tl->GetCurPointerData(0), nullptr) << "the first frame without touches removes them";
    Tap(At({}));
    // One click, not two: the tap made during the stop is not delivered late.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Target:click"), 1);
}

INSTANTIATE_TEST_SUITE_P(InputModuleStops, InputModuleStopTest, ::testing::Values(Stop::Ban, Stop::NoFocus),
                         [](const auto& p) { return p.param == Stop::Ban ? "Ban" : "NoFocus"; });

// Both modules navigate through their shared base: the engine's and the game's, each with its
// own settings fields. Navigation in 30 ms frames, so no repeat falls exactly on an interval's end.
enum class Navigator { Engine, Game };

// Also supplies the test name suffix through `PrintToStringParamName`, so the output must stay a
// plain word that is valid in a test name.
std::ostream& operator<<(std::ostream& out, Navigator navigator) {
    return out << (navigator == Navigator::Engine ? "Engine" : "Game");
}

class InputModuleNavigationTest : public InputModuleTest, public ::testing::WithParamInterface<Navigator> {
protected:
    // Repeats fall on whole frames: 17 frames make 0.51 s, the first point past 0.5 s, and 4
    // frames make 0.12 s, the first past 0.1 s.
    static constexpr float kStep = 0.03f;

    void SetUp() override {
        InputModuleTest::SetUp();
        if (GetParam() == Navigator::Engine) {
            // Reverses the choice of the base `SetUp`, so that just one of the two modules is
            // enabled.
            tl->SetEnabled(false);
            module->SetEnabled(true);
        }
        engine::GameObject& field = Target("Field");
        nav = &Record<NavigationRecorder>(field);
        Frame();
        // Selected only after a frame has run with the chosen module enabled, because a module
        // that is deactivated clears the selection.
        system->SetSelectedGameObject(&field);
    }
    engine::PointerInputModule* Navigating() const {
        // The cast gives both branches a common type; without it the conditional would mix two
        // unrelated pointer types.
        return GetParam() == Navigator::Engine ? static_cast<engine::PointerInputModule*>(module) : tl;
    }
    void ForceActive() const {
        if (GetParam() == Navigator::Engine)
            module->forceModuleActive = true;
        else
            tl->SetForceModuleActive(true);
    }
    void Step(int frames = 1) { Frames(frames, kStep); }
    // Seconds between consecutive moves.
    std::vector<float> Gaps() const {
        std::vector<float> gaps;
        // Starts at the second move, so n moves give n - 1 gaps, and none or one give an empty
        // list.
        for (std::size_t i = 1; i < nav->moves.size(); ++i)
            gaps.push_back(nav->moves[i].second - nav->moves[i - 1].second);
        return gaps;
    }
    static void ExpectGaps(const std::vector<float>& gaps, const std::vector<float>& expected) {
        // Guards the indexing below. A failed ASSERT leaves only this helper; the calling test
        // goes on.
        ASSERT_EQ(gaps.size(), expected.size()) << ::testing::PrintToString(gaps);
        for (std::size_t i = 0; i < gaps.size(); ++i)
            EXPECT_NEAR(gaps[i], expected[i], 1e-3) << "gap " << i;
    }

    NavigationRecorder* nav = nullptr;
};

TEST_P(InputModuleNavigationTest, AHeldDirectionRepeatsAfterTheDelayThenAtTheRate) {
    engine::Input::QueueKey(engine::KeyCode::RightArrow, true);
    // The moves fall in frames 1, 18, 22, 26, 30 and 34: six moves, and so five gaps.
    Step(34); // about a second
    ASSERT_FALSE(nav->moves.empty());
    EXPECT_EQ(nav->moves.front().first, engine::MoveDirection::Right);
    // First move in the press frame; then the first frame past 0.5 s, then past each 0.1 s.
    ExpectGaps(Gaps(), {0.51f, 0.12f, 0.12f, 0.12f, 0.12f});
}

TEST_P(InputModuleNavigationTest, ATurnWithoutANewPressWaitsOnlyTheRateThenTheDelayAgain) {
    engine::Input::QueueKey(engine::KeyCode::RightArrow, true);
    Step(18); // the press move and the first repeat, in the last of these frames
    ASSERT_EQ(nav->moves.size(), 2u);
    // Left joins (the two cancel out), then right lifts: the held direction turns to the left.
    engine::Input::QueueKey(engine::KeyCode::LeftArrow, true);
    // One frame with both keys down, in which no direction is held.
    Step();
    engine::Input::QueueKey(engine::KeyCode::RightArrow, false);
    Step(30);
    ASSERT_GE(nav->moves.size(), 3u);
    EXPECT_EQ(nav->moves[2].first, engine::MoveDirection::Left);
    // Of 49 frames, the moves fall in 1, 18, 22, 39, 43 and 47. Left is first held in frame 20 but
    // moves in frame 22, once the rate has passed since the last move; the next one then waits the
    // full delay, 17 frames.
    ExpectGaps(Gaps(), {0.51f, 0.12f, 0.51f, 0.12f, 0.12f});
}

TEST_P(InputModuleNavigationTest, SubmitAndCancelGoToTheSelectedObject) {
    // Removes lines left over from the setup, so the log holds this one frame.
    log.clear();
    engine::Input::QueueKey(engine::KeyCode::Return, true);
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    Step();
    // Both keys act in the same frame: the submit does not use up the cancel, and the update comes
    // ahead of both.
    EXPECT_EQ(log, (Lines{"update", "submit", "cancel"}));
}

TEST_P(InputModuleNavigationTest, ActivationSelectsTheFirstSelectedObjectAndDeactivationClearsIt) {
    engine::GameObject& field = Target("Field2");
    system->SetSelectedGameObject(nullptr);
    system->SetFirstSelectedGameObject(&field);
    ForceActive();
    // Activation happens when the event system changes module: make it choose again.
    Navigating()->DeactivateModule();
    // With nothing selected, the object found after activation can only come from the
    // first-selected setting.
    system->SetSelectedGameObject(nullptr);
    Navigating()->ActivateModule();
    EXPECT_EQ(system->currentSelectedGameObject(), &field);
    Navigating()->DeactivateModule();
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(InputModuleNavigation, InputModuleNavigationTest,
                         ::testing::Values(Navigator::Engine, Navigator::Game),
                         ::testing::PrintToStringParamName());

TEST_F(InputModuleTest, ActivationSelectsTheFirstSelectedObjectAndDeactivationClearsIt) {
    engine::GameObject& field = Target("Field");
    system->SetFirstSelectedGameObject(&field);
    tl->SetForceModuleActive(true);
    // Here the event system itself picks the module during a frame; the parameterized test above
    // calls activation directly.
    Frame();
    EXPECT_EQ(system->currentInputModule(), tl);
    EXPECT_EQ(system->currentSelectedGameObject(), &field);
    tl->DeactivateModule();
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

} // namespace
