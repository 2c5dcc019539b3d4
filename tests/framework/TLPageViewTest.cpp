#include "TLPageTestSupport.h"

#include "framework/ui/PageView.h"

#include "engine/input/Input.h"

namespace {

using engine::Vec2;

Vec2 SnapOf(bool horizontal, int page) {
    return horizontal ? Vec2{-PageViewTest::kWidth * static_cast<float>(page), 0}
                      : Vec2{0, PageViewTest::kHeight * static_cast<float>(page)};
}

struct SwipeCase {
    const char* name;
    bool horizontal;
    int startPage;
    Vec2 travel; // of the finger, from the view's centre
    int steps;   // frames of movement; the first one also crosses the drag threshold
    float rest;  // seconds held still before lifting
    int expectedPage;
};

void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << c.name;
}

class PageViewSwipeTest : public PageViewTest, public ::testing::WithParamInterface<SwipeCase> {};

// Slow drags move the content by the travel less the first step (where the drag begins):
// 140 in 7 steps moves it 120, 40 % of the width; 200 in 10 steps moves it 180, 60 %.
const SwipeCase kSwipes[] = {
    {"FlickLeftTurnsToTheNextPage", true, 0, {-60, 0}, 3, 0, 1},
    {"FlickLeftOnTheLastPageGlidesBack", true, 2, {-60, 0}, 3, 0, 2},
    {"FlickRightOnTheFirstPageGlidesBack", true, 0, {60, 0}, 3, 0, 0},
    {"FlickRightTurnsBack", true, 1, {60, 0}, 3, 0, 0},
    {"FastButShortSwipeGlidesBack", true, 0, {-40, 0}, 2, 0, 0},
    {"SlowDragOfFortyPercentGlidesBack", true, 0, {-140, 0}, 7, 0.3f, 0},
    {"SlowDragOfSixtyPercentTurns", true, 0, {-200, 0}, 10, 0.3f, 1},
    {"SlowDragRightOfSixtyPercentTurnsBack", true, 1, {200, 0}, 10, 0.3f, 0},
    {"VerticalFlickUpTurnsToTheNextPage", false, 0, {0, 60}, 3, 0, 1},
    {"VerticalFlickDownTurnsBack", false, 1, {0, -60}, 3, 0, 0},
    {"VerticalSlowDragOfFortyPercentGlidesBack", false, 0, {0, 100}, 5, 0.3f, 0},
    {"VerticalSlowDragOfSixtyPercentTurns", false, 0, {0, 140}, 7, 0.3f, 1},
};

TEST_P(PageViewSwipeTest, TurnsOnAFlickOrAMoveOverHalfTheViewAndOtherwiseGlidesBack) {
    const SwipeCase& c = GetParam();
    MakeView(c.horizontal).autoInit = false;
    view->Init(c.startPage);
    Frame();

    Swipe(At({}), At(c.travel), c.steps, c.rest);
    EXPECT_EQ(view->currentPage(), c.expectedPage);
    EXPECT_EQ(pageChanges.calls, c.expectedPage == c.startPage ? 0 : 1);
    EXPECT_FALSE(view->IsPageDragging());

    Frames(60);
    EXPECT_EQ(ContentPosition(), SnapOf(c.horizontal, c.expectedPage))
        << "the glide ends on the page exactly";
    EXPECT_EQ(scrollOvers.calls, 1);
    EXPECT_FALSE(view->IsGliding());
}

INSTANTIATE_TEST_SUITE_P(Swipes, PageViewSwipeTest, ::testing::ValuesIn(kSwipes),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PageViewTest, AStretchedViewportStillTakesHalfItsWidthToTurn) {
    MakeView(true, 3, true);
    Frame();
    Swipe(At({}), At({-140, 0}), 7, 0.3f);
    EXPECT_EQ(view->currentPage(), 0) << "a 40 % drag";
    Swipe(At({}), At({-200, 0}), 10, 0.3f);
    EXPECT_EQ(view->currentPage(), 1) << "a 60 % drag";
}

TEST_F(PageViewTest, ATwoFingerDragNeitherMovesNorTurns) {
    MakeView(true);
    Frame();
    Press(At({}), 0);
    Press(At({40, 0}), 1);
    for (int i = 1; i <= 5; ++i) {
        engine::Input::MoveFinger(0, At({-40.0f * static_cast<float>(i), 0}));
        engine::Input::MoveFinger(1, At({40 - 40.0f * static_cast<float>(i), 0}));
        Frame();
        EXPECT_EQ(ContentPosition(), (Vec2{})) << "step " << i;
    }
    Release(At({-200, 0}), 0);
    Release(At({-160, 0}), 1);
    Frames(30);
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_EQ(pageChanges.calls, 0);
}

TEST_F(PageViewTest, ADragWithTheSecondaryMouseButtonIsIgnored) {
    MakeView(true);
    engine::Input::SetTouchSupported(false);
    Frame();
    engine::Input::QueueMouseMove(At({}));
    Frame();
    engine::Input::QueueMouseButton(engine::MouseButton::Right, true);
    Frame();
    for (int i = 1; i <= 5; ++i) {
        engine::Input::QueueMouseMove(At({-40.0f * static_cast<float>(i), 0}));
        Frame();
    }
    EXPECT_EQ(ContentPosition(), (Vec2{}));
    engine::Input::QueueMouseButton(engine::MouseButton::Right, false);
    Frames(30);
    EXPECT_EQ(view->currentPage(), 0);
}

struct OutsideCase {
    bool dragEnableOutSide;
    float contentX; // after the finger left the view at x = -200
};

class PageViewOutsideTest : public PageViewTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(PageViewOutsideTest, MovementOutsideTheViewFollowsOnlyWhenAllowed) {
    MakeView(true).dragEnableOutSide = GetParam().dragEnableOutSide;
    Frame();
    Press(At({}));
    Move(At({-100, 0})); // the drag begins here
    Move(At({-120, 0}));
    EXPECT_FLOAT_EQ(ContentPosition().x, -20);
    Move(At({-200, 0})); // the view is 300 wide: this is outside
    EXPECT_FLOAT_EQ(ContentPosition().x, GetParam().contentX);
    Release(At({-200, 0}));
}

INSTANTIATE_TEST_SUITE_P(Outside, PageViewOutsideTest,
                         ::testing::Values(OutsideCase{true, -100}, OutsideCase{false, -20}));

struct GotoCase {
    const char* name;
    int target;
    bool anim;
    int pageChangesAtOnce;
    Vec2 contentAtOnce;
    int scrollOversAfter;
    int finalPage;
};

void PrintTo(const GotoCase& c, std::ostream* os) {
    *os << c.name;
}

class PageViewGotoTest : public PageViewTest, public ::testing::WithParamInterface<GotoCase> {};

const GotoCase kGotos[] = {
    {"ToTheCurrentPageDoesNothing", 1, true, 0, {-300, 0}, 0, 1},
    {"PastTheLastPageDoesNothing", 3, true, 0, {-300, 0}, 0, 1},
    {"BeforeTheFirstPageDoesNothing", -1, false, 0, {-300, 0}, 0, 1},
    {"WithoutAnimationJumpsAndNeverReportsAGlide", 2, false, 1, {-600, 0}, 0, 2},
    {"WithAnimationReportsTheChangeAtOnceAndTheGlideAtItsEnd", 0, true, 1, {-300, 0}, 1, 0},
};

TEST_P(PageViewGotoTest, ChangesPageAndReportsIt) {
    const GotoCase& c = GetParam();
    MakeView(true).autoInit = false;
    view->Init(1);
    view->GotoPage(c.target, c.anim);
    EXPECT_EQ(pageChanges.calls, c.pageChangesAtOnce);
    EXPECT_EQ(scrollOvers.calls, 0);
    EXPECT_EQ(ContentPosition(), c.contentAtOnce);
    Frames(60);
    EXPECT_EQ(scrollOvers.calls, c.scrollOversAfter);
    EXPECT_EQ(view->currentPage(), c.finalPage);
    EXPECT_EQ(ContentPosition(), SnapOf(true, c.finalPage));
}

INSTANTIATE_TEST_SUITE_P(Goto, PageViewGotoTest, ::testing::ValuesIn(kGotos),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PageViewTest, TheGlideCoversAFifthOfTheRemainingDistanceEachFrameAndCanBeRetargeted) {
    MakeView(true).autoInit = false;
    view->Init(0);
    view->GotoPage(1, true);
    Frame();
    EXPECT_FLOAT_EQ(ContentPosition().x, -60);
    Frame();
    EXPECT_FLOAT_EQ(ContentPosition().x, -108);
    view->GotoPage(2, true);
    Frame();
    EXPECT_FLOAT_EQ(ContentPosition().x, -108 + (-600 + 108) * 0.2f);
    Frames(60);
    EXPECT_EQ(ContentPosition(), SnapOf(true, 2));
    EXPECT_EQ(pageChanges.calls, 2);
    EXPECT_EQ(scrollOvers.calls, 1) << "one glide, retargeted";
}

struct InitCase {
    int requested;
    int opened;
};

class PageViewInitTest : public PageViewTest, public ::testing::WithParamInterface<InitCase> {};

TEST_P(PageViewInitTest, OpensTheRequestedPageClampedToThePagesThereAre) {
    MakeView(true).autoInit = false;
    content->SetAnchoredPosition({37, 0});
    TLPageView& returned = view->Init(GetParam().requested);
    EXPECT_EQ(&returned, view);
    EXPECT_EQ(view->totalPage(), 2);
    EXPECT_EQ(view->currentPage(), GetParam().opened);
    EXPECT_EQ(ContentPosition(), SnapOf(true, GetParam().opened));
    EXPECT_EQ(content->pivot, (Vec2{0, 0.5f}));
    EXPECT_EQ(pageChanges.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Init, PageViewInitTest,
                         ::testing::Values(InitCase{7, 2}, InitCase{-1, 0}, InitCase{1, 1}));

TEST_F(PageViewTest, TheFirstLayoutOpensPageZeroOnceWhenAutoInitIsSet) {
    MakeView(false);
    content->SetAnchoredPosition({0, 50});
    Frame();
    EXPECT_FALSE(view->autoInit);
    EXPECT_EQ(view->totalPage(), 2);
    EXPECT_EQ(ContentPosition(), (Vec2{}));
    EXPECT_EQ(content->pivot, (Vec2{0.5f, 1}));
    view->Init(2);
    Frame();
    EXPECT_EQ(view->currentPage(), 2) << "later layouts leave the page alone";
}

TEST_F(PageViewTest, NextAndPrevStopAtTheEnds) {
    MakeView(true).autoInit = false;
    view->Init(0);
    EXPECT_FALSE(view->HasPrevPage());
    view->PrevPage();
    EXPECT_EQ(pageChanges.calls, 0);
    view->NextPage();
    view->NextPage();
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_FALSE(view->HasNextPage());
    view->NextPage();
    EXPECT_EQ(pageChanges.calls, 2);
    EXPECT_TRUE(view->HasPrevPage());
}

TEST_F(PageViewTest, AViewWithoutPagesHasNothingToTurn) {
    MakeView(true, 0).autoInit = false;
    content->SetAnchoredPosition({-20, 0});
    view->Init(3);
    EXPECT_EQ(view->totalPage(), -1);
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_FALSE(view->HasNextPage());
    EXPECT_FALSE(view->HasPrevPage());
    view->NextPage();
    view->GotoPage(1, true);
    Frames(5);
    EXPECT_EQ(pageChanges.calls, 0);
    EXPECT_EQ(ContentPosition(), (Vec2{-20, 0}));
}

// The event data of a drag in progress, as the input module hands it over.
engine::PointerEventData DragData(Vec2 press, Vec2 now) {
    engine::PointerEventData data;
    data.pressPosition = press;
    data.position = now;
    data.button = engine::InputButton::Left;
    return data;
}

TEST_F(PageViewTest, PointerUpEndsTheDragOnceAndTheLaterEndDragChangesNothing) {
    MakeView(true);
    Frame();
    Press(At({}));
    Move(At({-20, 0}));
    Move(At({-200, 0}));
    engine::PointerEventData up = DragData(At({}), At({-200, 0}));
    view->OnPointerUp(up);
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_FALSE(view->IsPageDragging());
    Release(At({-200, 0}));
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_EQ(pageChanges.calls, 1);
}

TEST_F(PageViewTest, LosingFocusMidDragSnapsWithTheLastDragEvent) {
    MakeView(true);
    Frame();
    Press(At({}));
    Move(At({-20, 0}));
    Move(At({-200, 0}));
    EXPECT_FLOAT_EQ(ContentPosition().x, -180);
    world->Frame(0.5f); // too slow for a flick: the move over half the view decides
    world->SendApplicationFocus(false);
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_FALSE(view->IsPageDragging());
    world->SendApplicationFocus(true);
    Release(At({-200, 0}));
    Frames(60);
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_EQ(pageChanges.calls, 1);
    EXPECT_EQ(ContentPosition(), SnapOf(true, 1));
}

TEST_F(PageViewTest, TheWheelDoesNotScrollThePages) {
    MakeView(true);
    engine::Input::SetTouchSupported(false);
    Frame();
    engine::Input::QueueMouseMove(At({}));
    engine::Input::QueueScroll({0, -5});
    Frames(3);
    view->OnScroll(Vec2{0, -50});
    EXPECT_EQ(ContentPosition(), (Vec2{}));
}

TEST_F(PageViewTest, PageViewRelaysTheBeginAndEndOfADragOnItsObject) {
    MakeView(true);
    auto* relay = view->gameObject().AddComponent<PageView>();
    std::vector<std::string> heard;
    auto onBegin = [&heard](engine::GameObject& go, engine::PointerEventData&) {
        heard.push_back("begin:" + go.Name());
    };
    auto onEnd = [&heard](engine::GameObject& go, engine::PointerEventData&) {
        heard.push_back("end:" + go.Name());
    };
    relay->AddOnBegin(PageView::VoidDelegate1::FromCallable(&onBegin));
    relay->AddOnEnd(PageView::VoidDelegate1::FromCallable(&onEnd));
    Frame();
    Swipe(At({}), At({-60, 0}), 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin:Pages", "end:Pages"}));
    relay->RemoveOnBegin(PageView::VoidDelegate1::FromCallable(&onBegin));
    Swipe(At({}), At({-60, 0}), 3);
    EXPECT_EQ(heard.size(), 3u);
}

} // namespace
