/*
 * Drives a vertical scroll view directly through its setters and drag handlers, then reads back
 * where the content ended up. The fixture links a view, its content and a scrollbar, so a change
 * on any side can be checked on the others. With content 300 high in a view of 100 the travel is
 * 200: the content's y is (1 - normalised position) * 200, from 0 at the top to 200 at the bottom.
 * Work that needs time, such as gliding and springing back, is stepped with Frame.
 */
#include "UiTestSupport.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace {

using engine::RectTransform;
using engine::Scrollbar;
using engine::ScrollRect;
using engine::Vec2;

// A 100 x 100 vertical scroll view at the screen origin over content 300 high whose top
// starts at the view's top. Screen points map one to one onto the view (no camera).
class UiScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = &Rect("Scroll", nullptr, {100, 100});
        content = &Rect("Content", *view);
        // Anchors and pivot on the view's top edge make an anchored y of 0 mean "top showing", and
        // positive y moves the content up. The x anchors stretch it, so a sizeDelta of 0 gives it
        // the view's width.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 300};
        content->SetAnchoredPosition({0, 0});
        RectTransform& bar = Rect("Bar", *view, {10, 100});
        handle = &Rect("Handle", bar);
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        handle->sizeDelta = {0, 0};
        scrollbar = bar.gameObject().AddComponent<Scrollbar>();
        scrollbar->direction = engine::ScrollbarDirection::BottomToTop;
        scrollbar->handleRect = handle;
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->SetVerticalScrollbar(scrollbar);
    }
    // Syncs before reading, so tests can check a position straight after a setter without running
    // a frame.
    float ContentY() {
        content->Sync();
        return content->anchoredPosition.y;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    RectTransform* handle = nullptr;
    Scrollbar* scrollbar = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(UiScrollRectTest, NormalisedPositionMovesTheContentBetweenItsEnds) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the top is showing";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentY(), 200);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(ContentY(), 150);
    // Only the y of the pair may act: a position of 0.7 on the disabled axis must leave x at 0.
    scroll->SetNormalizedPosition({0.7f, 0.25f});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0) << "the horizontal axis is off";
}

TEST_F(UiScrollRectTest, ScrollbarFollowsTheViewAndDrivesIt) {
    scroll->SetVerticalNormalizedPosition(0);
    Frame();
    EXPECT_FLOAT_EQ(scrollbar->value, 0);
    // The bar's size is the visible share, 100 / 300. At value 0 the handle therefore spans
    // anchors 0 to 1/3.
    EXPECT_NEAR(scrollbar->size, 100.0f / 300, 1e-5);
    EXPECT_NEAR(handle->anchorMax.y, 100.0f / 300, 1e-5);

    std::vector<float> heard;
    auto record = [&heard](float v) { heard.push_back(v); };
    auto listener = engine::Delegate<void(float)>::FromCallable(&record);
    scrollbar->onValueChanged.AddListener(listener);
    scrollbar->SetValue(0.5f);
    // The bar moves the content at once, before any frame: (1 - 0.5) * 200 = 100.
    EXPECT_FLOAT_EQ(ContentY(), 100);
    EXPECT_EQ(heard, (std::vector<float>{0.5f}));
    Frame();
    EXPECT_FLOAT_EQ(scrollbar->value, 0.5f);
    EXPECT_EQ(heard.size(), 1u) << "syncing the bar from the view does not echo";
    EXPECT_NEAR(handle->anchorMin.y, 0.5f * (1 - 100.0f / 300), 1e-5);

    // A disabled scroll view stops listening.
    scroll->SetEnabled(false);
    // A view still listening would jump to the top, y 0.
    scrollbar->SetValue(1);
    EXPECT_FLOAT_EQ(ContentY(), 100);
}

TEST_F(UiScrollRectTest, DragFollowsThePointerAndStretchesPastTheEdgeThenSpringsBack) {
    scroll->OnBeginDrag({0, 0}, nullptr);
    scroll->OnDrag({0, 50}, nullptr);
    EXPECT_FLOAT_EQ(ContentY(), 50);
    // The sideways 30 must be ignored, because horizontal scrolling is off.
    scroll->OnDrag({30, -60}, nullptr);
    // 60 past the top edge shows as a rubber band of 100 * (1 - 1 / 1.33).
    EXPECT_NEAR(ContentY(), -(1 - 1 / 1.33f) * 100, 1e-3);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
    scroll->OnEndDrag();
    Frames(60);
    EXPECT_NEAR(ContentY(), 0, 0.05);
    // An exact comparison: the spring has to come to rest within the second, not just keep
    // decaying.
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
}

TEST_F(UiScrollRectTest, ClampedMovementStopsAtTheEdges) {
    scroll->movementType = engine::MovementType::Clamped;
    scroll->OnBeginDrag({0, 0}, nullptr);
    scroll->OnDrag({0, -60}, nullptr);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    scroll->OnDrag({0, 400}, nullptr);
    EXPECT_FLOAT_EQ(ContentY(), 200);
    scroll->OnEndDrag();
}

TEST_F(UiScrollRectTest, InertiaGlidesOnAndSlowsDown) {
    scroll->SetVelocity({0, 120});
    Frame();
    const float first = ContentY();
    // At 120 units a second a frame covers 2 units; the bound of 1.9 leaves room for slowing
    // within that first frame.
    EXPECT_GT(first, 1.9f);
    EXPECT_LT(scroll->velocity().y, 120);
    Frames(600);
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
    EXPECT_GT(ContentY(), first);
    EXPECT_LE(ContentY(), 200.01f);

    scroll->inertia = false;
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetVelocity({0, 120});
    // With inertia off the velocity must not carry the content 2 units past 100.
    Frame();
    EXPECT_FLOAT_EQ(ContentY(), 100);
}

TEST_F(UiScrollRectTest, ValueChangedListHearsNormalisedPositionsOncePerChange) {
    std::vector<Vec2> heard;
    auto record = [&heard](Vec2 v) { heard.push_back(v); };
    scroll->onValueChanged.AddListener(engine::Delegate<void(Vec2)>::FromCallable(&record));
    Frame();
    // Drops whatever the first frame reported, so only the change below is counted. The second
    // frame after it would expose a repeat.
    heard.clear();
    scroll->SetVerticalNormalizedPosition(0);
    Frame();
    Frame();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].y, 0);
}

} // namespace
