/*
 * Plays finger gestures on an item inside a scroll view and checks when a scroll turns into an
 * item drag. The gesture starts as an ordinary scroll; once the finger is at least 55 pixels above
 * or below where the drag began, the scroll view lets go and the item's source supplies a drag to
 * the shared drag manager. The content follows the finger exactly, so its position shows whether a
 * move scrolled.
 */
#include "engine/EventsTestSupport.h"

#include "framework/FrameworkTypes.h"
#include "framework/drag/DragDataInfo.h"
#include "framework/drag/DragManager.h"
#include "framework/drag/IDrag.h"
#include "framework/drag/ScrollRectDragComponent.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"

#include <memory>
#include <string>

namespace {

using engine::Vec2;

// Counts the hand-offs, because IsDragging alone reads the same after one start or two.
class CountingSource : public engine::Component, public IDrag {
public:
    int starts = 0;
    std::shared_ptr<DragDataInfo> StartDrag() override {
        ++starts;
        return std::make_shared<DragDataInfo>();
    }
};

// A horizontal bag: a 400 x 100 view at the screen centre over content 1200 wide, with an
// item at the content's centre that hands a vertical pull over to the drag manager.
class ScrollRectDragTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        // The manager is one shared instance, so a drag left by an earlier test would make
        // IsDragging true here; starting a null drag clears it.
        DragManager::SP().StartDrag(nullptr);
        engine::RectTransform& view = Rect("Bag", &canvas->gameObject(), {400, 100});
        content = &Rect("Content", view, {1200, 100});
        scroll = view.gameObject().AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        // Edge limits or leftover speed could shift the content by something other than the
        // finger's travel, and the tests compare exact positions.
        scroll->movementType = engine::MovementType::Unrestricted;
        scroll->inertia = false;
        engine::Image& item = MakeImage("Item", content->gameObject(), {100, 100});
        source = item.gameObject().AddComponent<CountingSource>();
        handOff = item.gameObject().AddComponent<ScrollRectDragComponent>();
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
    // The finger goes down on the item and moves 10 pixels right, where the drag begins.
    Vec2 BeginGesture() {
        Press(At({}));
        Move(At({10, 0}));
        // The component keeps the height at which the drag began and measures the pull from there;
        // the 10 pixels sideways leave it unchanged.
        EXPECT_EQ(handOff->m_OffsetNum, At({}).y);
        EXPECT_TRUE(scroll->IsDragging());
        return At({10, 0});
    }

    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    CountingSource* source = nullptr;
    ScrollRectDragComponent* handOff = nullptr;
};

struct PullCase {
    const char* name;
    Vec2 move; // from where the drag began
    bool dragStarts;
};

class ScrollRectDragPullTest : public ScrollRectDragTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(ScrollRectDragPullTest, OnlyAVerticalPullOfTheThresholdStartsTheItemDrag) {
    const PullCase& c = GetParam();
    const Vec2 began = BeginGesture();
    const float before = ContentX();
    // For {40, -55} the pull of 55 meets the threshold, so the item drag starts and the 40
    // sideways is not scrolled either. For {-300, 54} one pixel is lacking, and the content moves
    // by -300.
    Move({began.x + c.move.x, began.y + c.move.y});
    EXPECT_EQ(source->starts, c.dragStarts ? 1 : 0);
    EXPECT_EQ(DragManager::SP().IsDragging(), c.dragStarts);
    if (c.dragStarts) {
        EXPECT_FLOAT_EQ(ContentX(), before) << "the pull does not scroll";
        EXPECT_FALSE(scroll->IsDragging()) << "the scroll view let go";
    } else {
        EXPECT_FLOAT_EQ(ContentX(), before + c.move.x) << "the bag scrolls with the finger";
        EXPECT_TRUE(scroll->IsDragging());
    }
}

INSTANTIATE_TEST_SUITE_P(ScrollRectDrag, ScrollRectDragPullTest,
                         ::testing::Values(PullCase{"FiftyFourUpAndFarSideways", {-300, 54}, false},
                                           PullCase{"FiftyFourDown", {0, -54}, false},
                                           PullCase{"FiftyFiveUp", {0, 55}, true},
                                           PullCase{"FiftyFiveDownAndSideways", {40, -55}, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ScrollRectDragTest, AfterTheHandOffThePressSendsNoFurtherDragToItOrTheScrollView) {
    const Vec2 began = BeginGesture();
    Move({began.x, began.y + 60});
    ASSERT_EQ(source->starts, 1);
    const float handedOffAt = ContentX();

    // If the gesture still reached them, 120 up would pass the threshold again and 200 sideways
    // would scroll the content.
    Move({began.x + 200, began.y + 120});
    Move({began.x - 200, began.y + 10});
    Release({began.x - 200, began.y + 10});
    EXPECT_EQ(source->starts, 1) << "another drag event would have started a second drag";
    EXPECT_FLOAT_EQ(ContentX(), handedOffAt);
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectDragTest, AnEndedScrollGestureEndsTheScrollViewsDrag) {
    const Vec2 began = BeginGesture();
    // A rise of 20 stays under the threshold, so the gesture remains a scroll to its end.
    Move({began.x + 100, began.y + 20});
    Release({began.x + 100, began.y + 20});
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(source->starts, 0);
    EXPECT_FALSE(DragManager::SP().IsDragging());
}

TEST_F(ScrollRectDragTest, TheThresholdIsASceneField) {
    RegisterFrameworkTypes();
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("ScrollRectDragComponent");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->baseName, "DragComponent");
    EXPECT_NE(engine::TypeRegistry::Instance().FindField(*type, "m_Threshold"), nullptr);
    // A freshly built component shows the default, before a scene has set the field.
    EXPECT_EQ(ScrollRectDragComponent().m_Threshold, 55);
}

} // namespace
