/*
 * Checks how anchors, pivot, size and anchored position become a rectangle and a local position,
 * and back. Fields written directly are turned into a position by Sync(), while
 * SetAnchoredPosition() has localPosition ready at once. A localPosition written from outside goes
 * the other way and is folded into the anchored position. Parents have their pivot in the centre,
 * so a 200 x 100 parent has its lower-left corner at (-100, -50). The last test reads the same
 * kind of values from a scene file.
 */
#include "UiTestSupport.h"

#include "engine/ui/RectTransform.h"

namespace {

using engine::RectTransform;
using engine::UiRect;
using engine::Vec2;

struct RectCase {
    const char* name;
    // The size is the anchor span plus sizeDelta: anchors 0 to 1 across 200 with -20 give 180.
    // With both anchors at one point the span is zero and sizeDelta is the size.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Measured from the pivot, so it starts at minus pivot times size: pivot (0.5, 1) on 200 x 30
    // starts at (-100, -30).
    UiRect rect;        // expected local rect
    Vec2 localPosition; // expected pivot position in the parent (parent pivot at its centre)
};

// Parent: 200 x 100 with its pivot in the centre, so its rect spans x -100..100, y -50..50.
const RectCase kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}, {0, 0}},
    {"offset from centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, -5},
     {40, 20},
     {-20, -10, 40, 20},
     {10, -5}},
    {"lower-left anchor, lower-left pivot",
     {0, 0},
     {0, 0},
     {0, 0},
     {5, 5},
     {40, 20},
     {0, 0, 40, 20},
     {-95, -45}},
    {"upper-right anchor, upper-right pivot",
     {1, 1},
     {1, 1},
     {1, 1},
     {0, 0},
     {40, 20},
     {-40, -20, 40, 20},
     {100, 50}},
    {"stretched over the parent",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {-100, -50, 200, 100},
     {0, 0}},
    {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -10}, {-90, -45, 180, 90}, {5, 0}},
    {"stretched across, top strip",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 0},
     {0, 30},
     {-100, -30, 200, 30},
     {0, 50}},
    {"stretched with lower-left pivot",
     {0, 0},
     {1, 1},
     {0, 0},
     {0, 0},
     {0, 0},
     {0, 0, 200, 100},
     {-100, -50}},
};

class UiRectTransformTest : public UiTest {};

TEST_F(UiRectTransformTest, AnchorsPivotAndSizeGiveTheRectAndPosition) {
    RectTransform& parent = Rect("Parent", nullptr, {200, 100});
    for (const RectCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RectTransform& child = Rect(c.name, parent);
        child.anchorMin = c.anchorMin;
        child.anchorMax = c.anchorMax;
        child.pivot = c.pivot;
        child.sizeDelta = c.sizeDelta;
        child.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child.rect(), c.rect);
        EXPECT_FLOAT_EQ(child.localPosition.x, c.localPosition.x);
        EXPECT_FLOAT_EQ(child.localPosition.y, c.localPosition.y);
    }
}

TEST_F(UiRectTransformTest, WorldCornersFollowParentScaleAndRotation) {
    RectTransform& parent = Rect("Parent", nullptr, {200, 100});
    parent.localPosition = {10, 20, 0};
    parent.localScale = {2, 2, 1};
    RectTransform& child = Rect("Child", parent, {40, 20});
    child.SetAnchoredPosition({5, 0});
    auto corners = child.GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. In the parent's space corner 0 is
    // (-15, -10); doubled and moved by (10, 20) it lands at (-20, 0).
    EXPECT_FLOAT_EQ(corners[0].x, 10 + 2 * (5 - 20));
    EXPECT_FLOAT_EQ(corners[0].y, 20 + 2 * -10);
    EXPECT_FLOAT_EQ(corners[2].x, 10 + 2 * (5 + 20));
    EXPECT_FLOAT_EQ(corners[2].y, 20 + 2 * 10);

    parent.localScale = {1, 1, 1};
    parent.localEulerAngles = {0, 0, 90};
    corners = child.GetWorldCorners();
    // The lower-left corner (-15, -10) turns a quarter to (10, -15) about the parent.
    EXPECT_NEAR(corners[0].x, 10 + 10, 1e-4);
    EXPECT_NEAR(corners[0].y, 20 - 15, 1e-4);
}

TEST_F(UiRectTransformTest, OffsetsInsetTheEdgesOfAStretchedRectangle) {
    RectTransform& parent = Rect("Parent", nullptr, {600, 900});
    RectTransform& child = Rect("Child", parent);
    child.anchorMin = {0, 0};
    child.anchorMax = {1, 1};
    child.sizeDelta = {0, 0};
    child.SetOffsetMin({0, 80});
    // Moving the upper edge must leave the lower one at 80. The height becomes 900 - 80 - 40 =
    // 780, half of it on each side of the pivot.
    child.SetOffsetMax({0, -40});
    EXPECT_EQ(child.offsetMin(), (Vec2{0, 80}));
    EXPECT_EQ(child.offsetMax(), (Vec2{0, -40}));
    EXPECT_EQ(child.rect(), (UiRect{-300, -390, 600, 780}));
    EXPECT_FLOAT_EQ(child.localPosition.y, 20); // centre of y 80 .. 860 from the bottom edge at -450
}

TEST_F(UiRectTransformTest, ParentResizeMovesAnchoredChildrenAtTheNextSync) {
    RectTransform& parent = Rect("Parent", nullptr, {200, 100});
    RectTransform& child = Rect("Child", parent, {10, 10});
    child.anchorMin = child.anchorMax = {1, 1};
    child.SetAnchoredPosition({-5, -5});
    EXPECT_FLOAT_EQ(child.localPosition.x, 95);
    parent.SetSizeDelta({400, 100});
    // The corner anchor has moved from x 100 to 200, so the child goes to 195. The anchored
    // position must survive: this move is not a localPosition write to fold back.
    child.Sync();
    EXPECT_FLOAT_EQ(child.localPosition.x, 195);
    EXPECT_EQ(child.anchoredPosition, (Vec2{-5, -5}));
}

TEST_F(UiRectTransformTest, LocalPositionWrittenByCodeIsFoldedIntoTheAnchoredPosition) {
    RectTransform& parent = Rect("Parent", nullptr, {200, 100});
    RectTransform& child = Rect("Child", parent, {10, 10});
    child.anchorMin = child.anchorMax = {0, 0};
    child.Sync();
    child.localPosition = {30, 40, 0};
    child.Sync();
    // The anchor is at (-100, -50), so 30 + 100 = 130 and 40 + 50 = 90.
    EXPECT_EQ(child.anchoredPosition, (Vec2{130, 90}));
    EXPECT_FLOAT_EQ(child.localPosition.x, 30);
    // Writing both: the anchored position wins.
    child.localPosition = {0, 0, 0};
    child.anchoredPosition = {1, 2};
    child.Sync();
    EXPECT_FLOAT_EQ(child.localPosition.x, -99);
    EXPECT_FLOAT_EQ(child.localPosition.y, -48);
}

TEST_F(UiRectTransformTest, SceneFileAuthorsARectTransformInPlaceOfTheTransform) {
    world->LoadScene("Rects");
    Frame();
    engine::GameObject* panel = world->FindByPath("Root/Panel");
    ASSERT_NE(panel, nullptr) << (logged.empty() ? "" : logged.back());
    auto* rt = dynamic_cast<RectTransform*>(&panel->transform());
    // A null here means the object kept a plain transform; the test stops before using the
    // pointer.
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchorMin, (Vec2{0, 1}));
    EXPECT_EQ(rt->sizeDelta, (Vec2{50, 20}));
    rt->Sync();
    EXPECT_FLOAT_EQ(rt->localPosition.x, -100 + 10);
    EXPECT_FLOAT_EQ(rt->localPosition.y, 50 - 10);
}

} // namespace
