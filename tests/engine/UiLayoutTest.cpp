/*
 * Checks where the horizontal, vertical and grid groups put their children. A test builds a 300 x
 * 200 parent with children, adds a group to it, sets its fields and calls SetLayout() directly, so
 * no frame has to run. Placed() then turns each child's pivot-based, y-up placement into a
 * rectangle measured from the parent's upper-left corner. Its conversion has that parent size
 * built in, so the grid test, which builds its own parent, uses the same size.
 */
#include "UiTestSupport.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::RectTransform;
using engine::TextAnchor;
using engine::UiRect;
using engine::Vec2;

class UiLayoutTest : public UiTest {
protected:
    // A 300 x 200 box (pivot centred) with children of the sizes given.
    RectTransform& Box(std::initializer_list<Vec2> sizes) {
        RectTransform& box = Rect("Box", nullptr, {300, 200});
        int i = 0;
        for (Vec2 size : sizes)
            children.push_back(&Rect("Child" + std::to_string(i++), box, size));
        return box;
    }
    // Each child's rectangle in the box's space, measured from the box's upper-left corner
    // (x right, y down), which is how layouts are specified.
    std::vector<UiRect> Placed() const {
        std::vector<UiRect> out;
        for (RectTransform* c : children) {
            c->Sync();
            const UiRect r = c->rect();
            // 150 and 100 are half the box's width and height, which moves the origin from its
            // centre to its upper-left corner. A 50 x 20 child at (-115, 82) gives left -115 - 25
            // + 150 = 10 and top 100 - (82 + 10) = 8.
            const float left = c->localPosition.x + r.x + 150;
            const float top = 100 - (c->localPosition.y + r.yMax());
            out.push_back({left, top, r.width, r.height});
        }
        return out;
    }
    std::vector<RectTransform*> children;
};

TEST_F(UiLayoutTest, HorizontalGroupLinesChildrenUpWithPaddingSpacingAndAlignment) {
    RectTransform& box = Box({{50, 20}, {30, 40}, {40, 10}});
    auto* group = box.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, leaving 300 - 10 - 5 = 285 across and 192 down. Lefts
    // step by width plus spacing: 10, then 10 + 50 + 4 = 64, then 64 + 30 + 4 = 98.
    group->padding = {10, 5, 8, 0};
    group->spacing = 4;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->SetLayout();
    EXPECT_EQ(Placed(), (std::vector<UiRect>{{10, 8, 50, 20}, {64, 8, 30, 40}, {98, 8, 40, 10}}));

    // Centred: the row (128 wide) sits in the middle of the 285 available; each child middles
    // in the 192 high band.
    group->childAlignment = TextAnchor::MiddleCenter;
    group->SetLayout();
    const float left = 10 + (285 - 128) / 2.0f;
    EXPECT_EQ(Placed(),
              (std::vector<UiRect>{
                  {left, 8 + 86, 50, 20}, {left + 54, 8 + 76, 30, 40}, {left + 88, 8 + 91, 40, 10}}));
}

TEST_F(UiLayoutTest, HorizontalGroupExpandsControlledChildrenIntoTheSpareRoom) {
    RectTransform& box = Box({{50, 20}, {30, 40}});
    auto* group = box.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group->spacing = 10;
    // The expand flags are not set here, so the result relies on them being on by default.
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->SetLayout();
    // 300 - 10 spacing - 80 preferred = 210 spare, 105 each; heights fill the box.
    EXPECT_EQ(Placed(), (std::vector<UiRect>{{0, 0, 155, 200}, {165, 0, 135, 200}}));

    // Expanding without control widens the slots; children keep their size at the slot's start.
    children[0]->sizeDelta = {50, 20};
    // The controlled pass above resized the children to 155 x 200 and 135 x 200, so their own
    // sizes are put back before control is turned off.
    children[1]->sizeDelta = {30, 40};
    group->childControlWidth = false;
    group->childControlHeight = false;
    group->SetLayout();
    EXPECT_EQ(Placed(), (std::vector<UiRect>{{0, 0, 50, 20}, {165, 0, 30, 40}}));
}

TEST_F(UiLayoutTest, VerticalGroupStacksFromTheTopAndSkipsInactiveChildren) {
    RectTransform& box = Box({{50, 20}, {30, 40}, {40, 10}});
    children[1]->gameObject().SetActive(false);
    auto* group = box.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    group->spacing = 5;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::UpperRight;
    group->SetLayout();
    // The inactive child still has an entry here, hence indices 0 and 2. It takes neither a slot
    // nor spacing: the third child starts at 20 + 5 = 25, where counting it would give 70.
    const auto placed = Placed();
    EXPECT_EQ(placed[0], (UiRect{250, 0, 50, 20}));
    EXPECT_EQ(placed[2], (UiRect{260, 25, 40, 10}));
}

TEST_F(UiLayoutTest, ControlledSizesComeFromTextPreferredWidths) {
    RectTransform& box = Box({{10, 10}});
    auto* text = children[0]->gameObject().AddComponent<engine::Text>();
    text->fontSize = 20; // the estimate: 10 units a code point
    text->text = "Lockroom";
    auto* group = box.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group->childControlWidth = true;
    // With expansion on, the only child would take the whole 300 instead of its preferred 8
    // letters x 10 = 80.
    group->childForceExpandWidth = false;
    group->SetLayout();
    EXPECT_FLOAT_EQ(Placed()[0].width, 80);
}

struct GridCase {
    const char* name;
    engine::GridConstraint constraint;
    int count;
    engine::GridCorner corner;
    engine::GridAxis axis;
    std::vector<Vec2> topLefts;
};

TEST_F(UiLayoutTest, GridFillsCellsFromTheStartCornerAlongTheStartAxis) {
    using engine::GridAxis;
    using engine::GridConstraint;
    using engine::GridCorner;
    const GridCase cases[] = {
        // Flexible: (300 + 10) / (60 + 10) = 4 columns fit.
        {"flexible rows",
         GridConstraint::Flexible,
         5,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         {{0, 0}, {70, 0}, {140, 0}, {210, 0}, {0, 50}}},
        {"two columns",
         GridConstraint::FixedColumnCount,
         3,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         {{0, 0}, {70, 0}, {0, 50}}},
        {"two columns from the lower right",
         GridConstraint::FixedColumnCount,
         3,
         GridCorner::LowerRight,
         GridAxis::Horizontal,
         {{70, 50}, {0, 50}, {70, 0}}},
        {"two rows filled down first",
         GridConstraint::FixedRowCount,
         3,
         GridCorner::UpperLeft,
         GridAxis::Vertical,
         {{0, 0}, {0, 50}, {70, 0}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        children.clear();
        RectTransform& box = Rect("Grid", nullptr, {300, 200});
        for (int i = 0; i < c.count; ++i)
            children.push_back(&Rect("Cell", box, {1, 1}));
        auto* grid = box.gameObject().AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = {60, 40};
        grid->spacing = {10, 10};
        grid->constraint = c.constraint;
        // Set in the flexible case as well, which still expects four columns, so the count must be
        // ignored there.
        grid->constraintCount = 2;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->SetLayout();
        const auto placed = Placed();
        ASSERT_EQ(placed.size(), c.topLefts.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ((Vec2{placed[i].x, placed[i].y}), c.topLefts[i]) << "cell " << i;
            EXPECT_EQ((Vec2{placed[i].width, placed[i].height}), (Vec2{60, 40}));
        }
    }
}

TEST_F(UiLayoutTest, GridCentresItsBlockByTheChildAlignment) {
    RectTransform& box = Box({{1, 1}, {1, 1}});
    auto* grid = box.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->childAlignment = TextAnchor::MiddleCenter;
    grid->SetLayout();
    // Three columns would fit, but only two cells exist, so the block being centred is 200 x 100:
    // (300 - 200) / 2 = 50 from the left and (200 - 100) / 2 = 50 from the top.
    EXPECT_EQ(Placed(), (std::vector<UiRect>{{50, 50, 100, 100}, {150, 50, 100, 100}}));
}

} // namespace
