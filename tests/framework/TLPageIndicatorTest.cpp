/*
 * Tests the row of dots that shows which page of a page view is open. Building the row makes one
 * child per page, and showing a page swaps sprites so that its dot is the lit one. Some tests
 * drive the indicator directly; in others it is linked to a view, which builds the dots and moves
 * the lit one as its page changes, while a tap on a dot turns the view.
 */
#include "TLPageTestSupport.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace {

using engine::Vec2;

// Dots of 20 pixels (sprites 20 texture pixels square) under an indicator 150 below the
// screen centre.
class PageIndicatorTest : public PageViewTest {
protected:
    // Makes no dots yet: they come from `Build`, called by the test or by a linked view.
    TLPageIndicator& MakeIndicator(float space = 10) {
        engine::RectTransform& rect = Rect("Dots", &canvas->gameObject(), {200, 40});
        rect.SetAnchoredPosition({0, -150});
        indicator = rect.gameObject().AddComponent<TLPageIndicator>();
        // The names "dot" and "lit" are what `Lit` reads back to tell the two states apart.
        indicator->defaultState = &MakeSprite("dot", 20);
        indicator->selectedState = &MakeSprite("lit", 20);
        indicator->space = space;
        return *indicator;
    }
    engine::Image& Dot(std::size_t i) { return *indicator->Items().at(i)->GetComponent<engine::Image>(); }
    std::vector<std::string> Lit() {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < indicator->Items().size(); ++i)
            shown.push_back(Dot(i).sprite->Name());
        return shown;
    }
    TLPageView& ViewWithDots() {
        MakeView(true);
        MakeIndicator();
        // Linked before the first frame, since that is when the view builds the dots.
        view->pageIndicator = indicator;
        Frame(); // the first layout opens page 0 and builds the dots
        return *view;
    }
    // Dots 20 wide with 10 between them have centres 30 apart, so the third is at -30 + 60 = 30.
    // This holds only for three dots and the default space.
    static Vec2 DotPoint(int i) { return At({-30 + 30.0f * static_cast<float>(i), -150}); }

    TLPageIndicator* indicator = nullptr;
};

struct RowCase {
    int count;
    float space;
    std::vector<float> xs;
};

class PageIndicatorRowTest : public PageIndicatorTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PageIndicatorRowTest, BuildCentresARowOfDotsSizedLikeTheSprite) {
    const RowCase& c = GetParam();
    MakeIndicator(c.space).Build(c.count);
    EXPECT_FLOAT_EQ(indicator->m_PageItemWidth, 20);
    EXPECT_FLOAT_EQ(indicator->m_PageItemHeight, 20);
    ASSERT_EQ(indicator->Items().size(), c.xs.size());
    // Items and children are counted separately, so a dot left in the hierarchy but missing from
    // the list would show.
    ASSERT_EQ(indicator->gameObject().Children().size(), c.xs.size());
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
        auto& rect = static_cast<engine::RectTransform&>(indicator->Items()[i]->transform());
        EXPECT_EQ(indicator->Items()[i]->Name(), "PageItem");
        EXPECT_EQ(rect.anchoredPosition, (Vec2{c.xs[i], 0})) << "dot " << i;
        EXPECT_EQ(rect.rect().width, 20);
        EXPECT_EQ(rect.localScale, (engine::Vec3{1, 1, 1}));
    }
}

// Centres lie 20 + space apart and the row is centred on 0, so the first is at -(count - 1) * (20
// + space) / 2: for four dots without space, -3 * 20 / 2 = -30.
INSTANTIATE_TEST_SUITE_P(Rows, PageIndicatorRowTest,
                         ::testing::Values(RowCase{3, 10, {-30, 0, 30}}, RowCase{2, 10, {-15, 15}},
                                           RowCase{1, 10, {0}}, RowCase{4, 0, {-30, -10, 10, 30}}));

TEST_F(PageIndicatorTest, BuildWithoutBothSpritesMakesNoDots) {
    // One missing sprite is enough to keep the row from being built.
    MakeIndicator().selectedState.Reset();
    indicator->Build(3);
    EXPECT_TRUE(indicator->gameObject().Children().empty());
}

TEST_F(PageIndicatorTest, ShowPageMovesTheLitDot) {
    MakeIndicator().Build(3);
    // Building alone lights the first dot, before a page is shown.
    EXPECT_EQ(Lit(), (std::vector<std::string>{"lit", "dot", "dot"}));
    indicator->ShowPage(2);
    EXPECT_EQ(Lit(), (std::vector<std::string>{"dot", "dot", "lit"}));
    EXPECT_EQ(indicator->prevPage(), 2);
    indicator->ShowPage(5); // no such dot: the lit one goes dark, nothing breaks
    EXPECT_EQ(Lit(), (std::vector<std::string>{"dot", "dot", "dot"}));
}

TEST_F(PageIndicatorTest, TheViewBuildsItsDotsAndTheyFollowItsPage) {
    ViewWithDots();
    ASSERT_EQ(indicator->Items().size(), 3u);
    view->GotoPage(1, true);
    EXPECT_EQ(Lit(), (std::vector<std::string>{"dot", "lit", "dot"}));
    // A drag of 60 to the left, a fifth of the page width, takes the view from page 1 to page 2.
    Swipe(At({}), At({-60, 0}), 3);
    EXPECT_EQ(Lit(), (std::vector<std::string>{"dot", "dot", "lit"}));
}

TEST_F(PageIndicatorTest, TappingTheThirdDotTurnsTheViewToPageTwo) {
    ViewWithDots();
    Tap(DotPoint(2));
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_EQ(pageChanges.calls, 1);
    EXPECT_EQ(Lit(), (std::vector<std::string>{"dot", "dot", "lit"}));
    // The page number changes with the tap, but the content needs time to slide to -300 * 2 =
    // -600.
    Frames(60);
    EXPECT_EQ(ContentPosition(), (Vec2{-600, 0}));
}

TEST_F(PageIndicatorTest, TapsDoNothingWhenNotInteractiveOrWithASecondFingerDown) {
    MakeView(true);
    MakeIndicator().interactive = false;
    view->pageIndicator = indicator;
    Frame();
    Tap(DotPoint(2));
    EXPECT_EQ(view->currentPage(), 0);

    indicator->interactive = true;
    view->Init(0);
    // Finger 1 rests away from the dots, so the tap that follows is made with two fingers down.
    Press(At({300, 500}), 1);
    Tap(DotPoint(2));
    EXPECT_EQ(view->currentPage(), 0) << "two fingers down";
    Release(At({300, 500}), 1);
    Tap(DotPoint(1));
    EXPECT_EQ(view->currentPage(), 1);
}

TEST_F(PageIndicatorTest, InitialisingAgainKeepsOneRowOfDotsThatStillWorks) {
    MakeView(true);
    MakeIndicator();
    view->pageIndicator = indicator;
    view->Init(1); // code opens a page before the first layout, which opens page 0 again
    Frame();
    EXPECT_EQ(view->currentPage(), 0);
    ASSERT_EQ(indicator->Items().size(), 3u);
    // The dots are built twice here; if the first row stayed, there would be six children.
    EXPECT_EQ(indicator->gameObject().Children().size(), 3u);
    EXPECT_EQ(Lit(), (std::vector<std::string>{"lit", "dot", "dot"}));
    Tap(DotPoint(2));
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_EQ(Lit(), (std::vector<std::string>{"dot", "dot", "lit"}));
}

TEST_F(PageIndicatorTest, BuildingFewerDotsRemovesTheRest) {
    MakeIndicator().Build(4);
    indicator->Build(2);
    ASSERT_EQ(indicator->Items().size(), 2u);
    EXPECT_EQ(indicator->gameObject().Children().size(), 2u);
    // In the row of four the second dot stood at -15; at 15 it shows that the remaining two were
    // centred anew.
    EXPECT_EQ(static_cast<engine::RectTransform&>(indicator->Items()[1]->transform()).anchoredPosition,
              (Vec2{15, 0}));
}

} // namespace
