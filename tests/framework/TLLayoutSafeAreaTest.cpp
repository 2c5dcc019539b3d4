/*
 * Tests a component that keeps a UI rect inside the safe area of the screen. The tests set an area
 * in pixels, run a frame and read the rect's offsets, which are in reference units and so twice
 * the pixel margins. To learn whether a frame recomputed anything, they first write marker offsets
 * that a recompute would overwrite.
 */
#include "TLUIFixture.h"

#include "framework/ui/TLLayoutSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <limits>

using namespace tlui_test;

namespace {

// A reference resolution of 1200 x 1800 on a 600 x 900 screen: a UI scale of 2.
class LayoutSafeAreaTest : public UiFixture {
protected:
    // Set in the constructor so that the values are in place before `UiFixture::SetUp` runs.
    LayoutSafeAreaTest() {
        root_ = "framework-ui/safe-area";
        screenWidth_ = 600;
        screenHeight_ = 900;
    }
    void SetUp() override {
        UiFixture::SetUp();
        engine::GameObject* root = world_->Instantiate("SafeArea");
        ASSERT_NE(root, nullptr);
        safe_ = root->FindChild("Safe")->GetComponent<TLLayoutSafeArea>();
        rect_ = dynamic_cast<engine::RectTransform*>(&root->FindChild("Safe")->transform());
        ASSERT_NE(rect_, nullptr);
    }
    void TearDown() override {
        // The safe area is static state of the screen and would otherwise carry over into the next
        // test.
        engine::Screen::ClearSafeArea();
        UiFixture::TearDown();
    }
    // Offsets no computation would give, to see whether one ran.
    void MarkOffsets() {
        rect_->SetOffsetMin({-7, -7});
        rect_->SetOffsetMax({7, 7});
    }
    bool Marked() const {
        return rect_->offsetMin() == engine::Vec2{-7, -7} && rect_->offsetMax() == engine::Vec2{7, 7};
    }

    TLLayoutSafeArea* safe_ = nullptr;
    engine::RectTransform* rect_ = nullptr;
};

TEST_F(LayoutSafeAreaTest, InsetsEachEdgeByItsUnsafeMarginInReferenceUnits) {
    ASSERT_FLOAT_EQ(TLDirector::SP->UIScale(), 2.0f);
    // Leaves 40 pixels at one end of the height and 900 - 40 - 820 = 40 at the other; times the
    // scale of 2, each becomes 80. The max offset is negative because it points inward.
    engine::Screen::SetSafeArea({0, 40, 600, 820});
    Frames(1);
    EXPECT_EQ(rect_->offsetMin(), (engine::Vec2{0, 80}));
    EXPECT_EQ(rect_->offsetMax(), (engine::Vec2{0, -80}));
    EXPECT_EQ(safe_->lastwidth, 600);
    EXPECT_EQ(safe_->lastheight, 900);
}

TEST_F(LayoutSafeAreaTest, WithoutAReportedSafeAreaTheWholeScreenIsUsed) {
    Frames(1);
    EXPECT_EQ(rect_->offsetMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(rect_->offsetMax(), (engine::Vec2{0, 0}));
}

TEST_F(LayoutSafeAreaTest, RecomputesOnceWhenTheOrientationChanges) {
    engine::Screen::SetSafeArea({0, 40, 600, 820});
    Frames(1);
    MarkOffsets();
    Frames(1);
    EXPECT_TRUE(Marked()) << "nothing changed, nothing recomputed";

    engine::Screen::SetSize(900, 600);
    // Size and area change before the same frame, so one recompute has to take in both.
    engine::Screen::SetSafeArea({40, 0, 820, 600});
    Frames(1);
    EXPECT_EQ(rect_->offsetMin(), (engine::Vec2{80, 0}));
    EXPECT_EQ(rect_->offsetMax(), (engine::Vec2{-80, 0}));
    MarkOffsets();
    Frames(2);
    EXPECT_TRUE(Marked());
}

TEST_F(LayoutSafeAreaTest, ANotANumberAreaChangesNothingAndIsRetried) {
    Frames(1);
    MarkOffsets();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A single bad component is enough for the whole area to be refused.
    engine::Screen::SetSafeArea({0, nan, 600, 820});
    Frames(2);
    EXPECT_TRUE(Marked());
    EXPECT_EQ(safe_->safeArea.height, 900.0f); // the last good area stays

    engine::Screen::SetSafeArea({0, 40, 600, 820});
    // The screen size is the same as before, yet the valid area is taken up in the next frame.
    Frames(1);
    EXPECT_EQ(rect_->offsetMin(), (engine::Vec2{0, 80}));
}

} // namespace
