/*
 * Drives simulated touches and mouse input through the event system and checks which objects
 * receive which pointer events, and in what order. The tests build images under the fixture's
 * canvas and attach recorders, which append lines such as "Target:down" to a shared log. Frame
 * runs after the setup and before the first touch; Press, Move, Release and Tap then feed the
 * input. Tests with several phases clear the log in between, so that each comparison sees its own
 * phase alone.
 */
#include "EventsTestSupport.h"

#include "engine/events/PointerInputModule.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace {

using engine::Vec2;
using Lines = std::vector<std::string>;

struct ClickCounter {
    int clicks = 0;
    void OnClick() { ++clicks; }
};

TEST_F(EventsTest, ATapOnAUiButtonClicksIt) {
    engine::Image& image = MakeImage("Ok", canvas->gameObject(), {200, 100});
    auto* button = image.gameObject().AddComponent<engine::Button>();
    ClickCounter counter;
    button->onClick.AddListener(engine::Delegate<void()>::Bind<&ClickCounter::OnClick>(&counter));
    Frame();

    // The button is centred and 200 by 100, so it reaches 100 to each side and 50 up and down:
    // (90, 40) hits and (110, 0) misses.
    Tap(At({90, 40}));
    EXPECT_EQ(counter.clicks, 1) << "the button takes the click itself, once";
    Tap(At({110, 0}));
    EXPECT_EQ(counter.clicks, 1) << "a tap beside the button misses it";
    button->interactable = false;
    Tap(At({0, 0}));
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(EventsTest, ATapEntersPressesReleasesClicksAndLeaves) {
    engine::Image& image = MakeImage("Target", canvas->gameObject(), {100, 100});
    Record<EventRecorder>(image.gameObject());
    Frame();
    Press(At({}));
    EXPECT_EQ(log, (Lines{"Target:enter", "Target:down"}));
    log.clear();
    Release(At({}));
    // A lifted finger no longer hovers, so the exit comes with the release, after the click.
    EXPECT_EQ(log, (Lines{"Target:up", "Target:click", "Target:exit"}));
}

TEST_F(EventsTest, PressesCloseTogetherCountAsMultiClicks) {
    engine::Image& image = MakeImage("Target", canvas->gameObject(), {100, 100});
    auto& recorder = Record<EventRecorder>(image.gameObject());
    Frame();
    Tap(At({}));
    EXPECT_EQ(recorder.lastClickCount, 1);
    Tap(At({}));
    EXPECT_EQ(recorder.lastClickCount, 2);
    Tap(At({}));
    EXPECT_EQ(recorder.lastClickCount, 3);
    // Lets half a second pass without input, which ends the series: the next tap counts as 1, not
    // 4.
    world->Frame(0.5f);
    Tap(At({}));
    EXPECT_EQ(recorder.lastClickCount, 1) << "a press after a pause starts again";
}

struct DragCase {
    const char* name;
    Vec2 firstMove; // from the press point; the drag threshold is 10 pixels
    Lines sourceEvents;
    bool dropped;
};

class EventsDragTest : public EventsTest, public ::testing::WithParamInterface<DragCase> {
protected:
    // Enter and exit are checked on their own; here only presses and drags count.
    static Lines WithoutHover(const Lines& lines) {
        Lines kept;
        for (const auto& line : lines)
            if (line.find(":enter") == std::string::npos && line.find(":exit") == std::string::npos)
                kept.push_back(line);
        return kept;
    }
};

TEST_P(EventsDragTest, APointerThatMovesPastTheThresholdDragsAndDrops) {
    const DragCase& c = GetParam();
    engine::Image& source = MakeImage("Source", canvas->gameObject(), {100, 100}, {-200, 0});
    engine::Image& target = MakeImage("Target", canvas->gameObject(), {100, 100}, {200, 0});
    Record<DragRecorder>(source.gameObject());
    Record<DropRecorder>(target.gameObject());
    Frame();

    const Vec2 start = At({-200, 0});
    Press(start);
    Move({start.x + c.firstMove.x, start.y + c.firstMove.y});
    EXPECT_EQ(WithoutHover(log), c.sourceEvents);
    log.clear();

    // The drag began on the first move, so reaching the target logs one more drag. On release the
    // source's up comes before the drop, and endDrag closes the sequence.
    if (c.dropped) {
        Move(At({200, 0}));
        Release(At({200, 0}));
        EXPECT_EQ(WithoutHover(log), (Lines{"Source:drag", "Source:up", "Target:drop", "Source:endDrag"}));
    } else {
        // Releasing at the same point adds no movement, so the press stays below the threshold and
        // ends as a click, although initDrag was sent.
        Release({start.x + c.firstMove.x, start.y + c.firstMove.y});
        EXPECT_EQ(WithoutHover(log), (Lines{"Source:up", "Source:click"}));
    }
}

// The length of the move decides, not either axis: (6, 7) is about 9.2 pixels and stays a click,
// while (6, 8) is exactly 10 and drags, so reaching the threshold is enough. The move of 300
// leaves the source image, which still receives the drag.
INSTANTIATE_TEST_SUITE_P(
    EventsDrag, EventsDragTest,
    ::testing::Values(DragCase{"BelowTheThreshold", {6, 7}, {"Source:down", "Source:initDrag"}, false},
                      DragCase{"AtTheThreshold",
                               {6, 8},
                               {"Source:down", "Source:initDrag", "Source:beginDrag", "Source:drag"},
                               true},
                      DragCase{"FarPastIt",
                               {0, 300},
                               {"Source:down", "Source:initDrag", "Source:beginDrag", "Source:drag"},
                               true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EventsTest, DraggingSomethingOtherThanThePressedHandlerEndsThePressWithoutAClick) {
    // The press goes to the child (a down handler); the drag to its parent.
    engine::Image& panel = MakeImage("Panel", canvas->gameObject(), {400, 400});
    engine::Image& item = MakeImage("Item", panel.gameObject(), {100, 100});
    Record<DragRecorder>(panel.gameObject());
    Record<EventRecorder>(item.gameObject());
    // With the panel out of raycasts the finger can only hit the item; the panel gets its events
    // as the item's ancestor.
    panel.raycastTarget = false;
    Frame();
    Press(At({}));
    log.clear();
    Move(At({0, 50}));
    // The drag handler found on the panel differs from the pressed item, so the item gets its up
    // as the drag begins and the press is dropped. That is why the release below sends neither a
    // second up nor a click.
    EXPECT_EQ(log, (Lines{"Panel:beginDrag", "Item:up", "Panel:drag"}));
    log.clear();
    Release(At({0, 50}));
    EXPECT_EQ(log, (Lines{"Panel:endDrag", "Item:exit", "Panel:exit"}));
}

TEST_F(EventsTest, MovingBetweenSiblingsLeavesOneAndEntersTheOtherButNotTheirParent) {
    // The group is a bare rectangle with no graphic, so it cannot be hit itself; it is entered and
    // left through its children.
    engine::RectTransform& group = Rect("Group", &canvas->gameObject(), {720, 1280});
    engine::Image& left = MakeImage("Left", group.gameObject(), {100, 100}, {-100, 0});
    engine::Image& right = MakeImage("Right", group.gameObject(), {100, 100}, {100, 0});
    Record<EventRecorder>(group.gameObject());
    Record<EventRecorder>(left.gameObject());
    Record<EventRecorder>(right.gameObject());
    Frame();
    Press(At({-100, 0}));
    EXPECT_EQ(log, (Lines{"Left:enter", "Group:enter", "Left:down"}));
    log.clear();
    // Both images share the group as parent, so the hover chain changes only below it and the
    // group sees neither exit nor enter.
    Move(At({100, 0}));
    EXPECT_EQ(log, (Lines{"Left:exit", "Right:enter"}));
    log.clear();
    // (300, 0) is inside the group, which reaches 360 to each side, but beyond the right image,
    // which ends at 150.
    Move(At({300, 0}));
    EXPECT_EQ(log, (Lines{"Right:exit", "Group:exit"})) << "nothing under the finger";
    log.clear();
    Release(At({300, 0}));
    EXPECT_EQ(log, (Lines{"Left:up"})) << "released off the pressed object: no click";
}

TEST_F(EventsTest, EventsGoUpTheAncestryToTheFirstEnabledHandler) {
    engine::Image& card = MakeImage("Card", canvas->gameObject(), {300, 300});
    engine::Image& icon = MakeImage("Icon", card.gameObject(), {100, 100});
    engine::Image& badge = MakeImage("Badge", icon.gameObject(), {50, 50});
    Record<EventRecorder>(card.gameObject());
    auto& iconRecorder = Record<EventRecorder>(icon.gameObject());
    iconRecorder.SetEnabled(false);
    Frame();

    EXPECT_EQ(engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(&badge.gameObject()),
              &card.gameObject());
    Tap(At({}));
    EXPECT_EQ(log, (Lines{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));

    iconRecorder.SetEnabled(true);
    log.clear();
    engine::PointerEventData data(system);
    EXPECT_EQ(engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerClickHandler>(
                  &badge.gameObject(), data, engine::ExecuteEvents::pointerClick),
              &icon.gameObject());
    EXPECT_EQ(log, (Lines{"Icon:click"}));
    // Execute looks at the given object alone, so the badge without a handler yields false even
    // though its parent could take the click.
    EXPECT_FALSE(engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
        &badge.gameObject(), data, engine::ExecuteEvents::pointerClick));
}

TEST_F(EventsTest, AGraphicDrawnAboveBlocksTheOneBelow) {
    engine::Image& below = MakeImage("Below", canvas->gameObject(), {300, 300});
    // Added after its sibling, so it is drawn on top. It isn't a child of the image below, so an
    // unhandled tap doesn't climb to that image either.
    engine::Image& cover = MakeImage("Cover", canvas->gameObject(), {100, 100});
    Record<EventRecorder>(below.gameObject());
    Frame();
    Tap(At({}));
    EXPECT_TRUE(log.empty()) << "the cover has no handler and takes the tap";
    Tap(At({120, 0}));
    EXPECT_EQ(log.size(), 5u) << "beside the cover the tap reaches what is below";
    log.clear();
    cover.raycastTarget = false;
    Frame();
    Tap(At({}));
    EXPECT_EQ(log, (Lines{"Below:enter", "Below:down", "Below:up", "Below:click", "Below:exit"}));
}

TEST_F(EventsTest, ALiftedFingersRecordLastsUntilAFrameWithoutTouches) {
    MakeImage("Target", canvas->gameObject(), {100, 100});
    Frame();
    Press(At({}));
    Release(At({}));
    const engine::PointerEventData* data = module->GetLastPointerEventData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->pointerCurrentRaycast.gameObject->Name(), "Target");
    EXPECT_FALSE(data->dragging);
    // The record outlives the release frame so that its last state can be read; the first frame
    // without a touch drops it.
    Frame();
    EXPECT_EQ(module->GetLastPointerEventData(0), nullptr);

    // The next finger starts from a clean record, whatever the last one went through.
    Press(At({300, 0}));
    data = module->GetLastPointerEventData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->pointerPress);
    EXPECT_FALSE(data->lastPress);
    EXPECT_TRUE(data->hovered.empty());
    // The press at (300, 0) hits nothing, yet it counts as a first click and doesn't continue the
    // earlier series.
    EXPECT_EQ(data->clickCount, 1);
}

TEST_F(EventsTest, TwoFingersKeepTheirOwnRecords) {
    engine::Image& a = MakeImage("A", canvas->gameObject(), {100, 100}, {-200, 0});
    engine::Image& b = MakeImage("B", canvas->gameObject(), {100, 100}, {200, 0});
    Record<EventRecorder>(a.gameObject());
    Record<EventRecorder>(b.gameObject());
    Frame();
    engine::Input::PressFinger(0, At({-200, 0}));
    engine::Input::PressFinger(1, At({200, 0}));
    Frame();
    // Lifts finger 1 alone while finger 0 stays down; both records are still found because this is
    // the release frame.
    Release(At({200, 0}), 1);
    EXPECT_EQ(log, (Lines{"A:enter", "A:down", "B:enter", "B:down", "B:up", "B:click", "B:exit"}));
    EXPECT_NE(module->GetLastPointerEventData(0), nullptr);
    EXPECT_NE(module->GetLastPointerEventData(1), nullptr);
}

TEST_F(EventsTest, WithoutTouchSupportTheMouseDrivesTheSamePointerEvents) {
    engine::Input::SetTouchSupported(false);
    engine::Image& image = MakeImage("Target", canvas->gameObject(), {100, 100});
    Record<EventRecorder>(image.gameObject());
    Frame();
    engine::Input::QueueMouseMove(At({}));
    Frame();
    engine::Input::QueueMouseButton(engine::MouseButton::Left, true);
    Frame();
    engine::Input::QueueMouseButton(engine::MouseButton::Left, false);
    Frame();
    EXPECT_EQ(log, (Lines{"Target:enter", "Target:down", "Target:up", "Target:click"}));
}

TEST_F(EventsTest, TheDragThresholdIsASetting) {
    system->pixelDragThreshold = 50;
    engine::Image& source = MakeImage("Source", canvas->gameObject(), {300, 300});
    Record<DragRecorder>(source.gameObject());
    Frame();
    Press(At({}));
    Move(At({0, 40}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Source:beginDrag"), 0);
    // The distance is measured from the press point: this second move adds only 10 pixels but
    // reaches 50 in total, which starts the drag.
    Move(At({0, 50}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Source:beginDrag"), 1);
}

} // namespace
