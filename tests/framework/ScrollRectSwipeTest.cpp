#include "engine/EventsTestSupport.h"

#include "framework/FrameworkTypes.h"
#include "framework/drag/DragDataInfo.h"
#include "framework/drag/DragManager.h"
#include "framework/drag/IDrag.h"
#include "framework/drag/ScrollRectDragComponent.h"
#include "framework/ui/ScrollRectSwipe.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

using engine::Vec2;

class CountingSource : public engine::Component, public IDrag {
public:
    int starts = 0;
    std::shared_ptr<DragDataInfo> StartDrag() override {
        ++starts;
        return std::make_shared<DragDataInfo>();
    }
};

// A bag as the HUD has it: a 400 x 100 strip (a raycast-target image with the swipe) at the
// screen centre over content 1200 wide, and one item at the content's centre that scrolls the bag
// sideways and hands a vertical pull over to the drag manager.
class ScrollRectSwipeTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        DragManager::SP().StartDrag(nullptr);
        engine::Image& strip = MakeImage("Bag", canvas->gameObject(), {400, 100});
        content = &Rect("Content", &strip.gameObject(), {1200, 100});
        scroll = strip.gameObject().AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        scroll->movementType = engine::MovementType::Unrestricted;
        scroll->inertia = false;
        swipe = strip.gameObject().AddComponent<ScrollRectSwipe>();
        engine::Image& item = MakeImage("Item", content->gameObject(), {100, 100});
        source = item.gameObject().AddComponent<CountingSource>();
        item.gameObject().AddComponent<ScrollRectDragComponent>();
        Frame();
    }
    void TearDown() override {
        DragManager::SP().StartDrag(nullptr);
        EventsTest::TearDown();
    }
    float ContentX() {
        content->Sync();
        return content->anchoredPosition.x;
    }

    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    ScrollRectSwipe* swipe = nullptr;
    CountingSource* source = nullptr;
};

struct GestureCase {
    const char* name;
    Vec2 from;    // from the screen centre: {} is the item, {150, 0} the strip beside it
    Vec2 move;    // where the finger goes, in ten steps
    bool scrolls; // the content follows the finger sideways
    bool pulled;  // an item drag started
};

class ScrollRectSwipeGestureTest : public ScrollRectSwipeTest,
                                   public ::testing::WithParamInterface<GestureCase> {};

TEST_P(ScrollRectSwipeGestureTest, SidewaysScrollsUpwardPullsTheItemATapDoesNeither) {
    const GestureCase& c = GetParam();
    const float before = ContentX();
    Press(At(c.from));
    for (int step = 1; step <= 10; ++step)
        Move(At(c.from + c.move * (static_cast<float>(step) / 10)));
    Release(At(c.from + c.move));
    // The drag begins at the first step, past the event system's threshold: the other nine scroll.
    EXPECT_FLOAT_EQ(ContentX() - before, c.scrolls ? c.move.x * 0.9f : 0);
    EXPECT_EQ(source->starts, c.pulled ? 1 : 0);
    EXPECT_FALSE(scroll->IsDragging()) << "the scroll view was let go";
}

INSTANTIATE_TEST_SUITE_P(
    ScrollRectSwipe, ScrollRectSwipeGestureTest,
    ::testing::Values(GestureCase{"SwipeOnTheStripScrolls", {150, 0}, {-200, 0}, true, false},
                      GestureCase{"SwipeOnTheStripWithAWobbleStillScrolls", {150, 0}, {150, 80}, true, false},
                      GestureCase{"UpwardDragOnTheStripTakesNoItem", {150, 0}, {0, 200}, false, false},
                      GestureCase{"SwipeOnTheItemScrolls", {}, {-200, 30}, true, false},
                      GestureCase{"UpwardDragOnTheItemPullsIt", {}, {0, 200}, false, true},
                      GestureCase{"TapOnTheItem", {}, {}, false, false},
                      GestureCase{"TapOnTheStrip", {150, 0}, {}, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ScrollRectSwipeTest, ATapOnAnItemStillReachesIt) {
    Record<EventRecorder>(source->gameObject());
    Tap(At({}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Item:click"), 1);
}

TEST_F(ScrollRectSwipeTest, ARightButtonDragOnTheStripScrollsNothing) {
    engine::PointerEventData data;
    data.button = engine::InputButton::Right;
    data.position = At({150, 0});
    swipe->OnBeginDrag(data);
    data.position = At({0, 0});
    swipe->OnDrag(data);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_FLOAT_EQ(ContentX(), 0);
}

TEST_F(ScrollRectSwipeTest, ItIsKnownByNameWithItsScrollViewField) {
    RegisterFrameworkTypes();
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("ScrollRectSwipe");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(engine::TypeRegistry::Instance().FindField(*type, "m_ScrollRect"), nullptr);
}

} // namespace
