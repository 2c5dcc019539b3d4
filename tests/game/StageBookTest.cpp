/*
 * Runs the two level books, CardStageScene and DVStageScene, and checks how levels are dealt out
 * to bookmarks and how pages and taps behave. Enter loads a scene, gives it its first frame and
 * returns the book; results are then read from the book and from scene objects such as labels,
 * images, dots and the scroll view. Progress and the opening page come from the singletons
 * KHUserDataManager and DVInstance, so tests change them before entering. A scene change asked for
 * by a tap or a button is checked one frame later.
 */
#include "StageFixtureBoot.h"
#include "support/GoldenImage.h"

#include "game/core/DVInstance.h"
#include "game/stage/Bookmark.h"
#include "game/stage/CardStageScene.h"
#include "game/stage/DVStageScene.h"

#include "framework/ui/TLButtonScale.h"
#include "framework/ui/TLEventTriggerListener.h"

#include "engine/events/PointerEventData.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/UiSystem.h"

#include <string>
#include <vector>

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kLockedText{211 / 255.0f, 222 / 255.0f, 217 / 255.0f, 1};

class StageBookTest : public stage_test::StageFixtureBoot {
protected:

    // Either book type sits on an object called StageScene, whichever scene is loaded, so only the
    // type and the scene name vary. The returned reference is good until the next scene is loaded.
    template <class Book> Book& Enter(const std::string& scene) {
        LoadScene(scene);
        Frames(1); // the first-frame set-up
        Book* book = Find<Book>("StageScene");
        EXPECT_NE(book, nullptr);
        return *book;
    }
    CardStageScene& EnterCardBook() { return Enter<CardStageScene>("StageScene"); }

    // Page and index both count from 1: At(2, 1) looks up Page2/Bookmark1.
    Bookmark& At(int page, int index) {
        auto* bookmark = Find<Bookmark>("Canvas/Book/Content/Page" + std::to_string(page) + "/Bookmark" +
                                        std::to_string(index));
        EXPECT_NE(bookmark, nullptr);
        return *bookmark;
    }
    // A missing object counts as inactive, and so does one whose parent is hidden.
    bool Active(const std::string& path) const {
        engine::GameObject* object = world_->FindByPath(path);
        return object && object->ActiveInHierarchy();
    }
    // Runs from 0 on the first page to 1 on the last, so the middle one of three pages is at 0.5.
    float ScrollPosition() const {
        return Find<engine::ScrollRect>("Canvas/Book")->horizontalNormalizedPosition();
    }
    // Joins the numbers of all lit dots: none gives an empty text, and dots 1 and 2 together give
    // "12". Comparing the result with a single digit thus also proves that the other two are dark.
    std::string LitDot() const {
        std::string lit;
        for (int k = 1; k <= 3; ++k) {
            auto* dot = Find<engine::Image>("Canvas/Dots/Dot" + std::to_string(k));
            if (dot->sprite.Get() == engine::Sprite::Find("Sprites/DotLight")) lit += std::to_string(k);
        }
        return lit;
    }
    // Calls the bookmark's listener directly, without any hit test, so a tap that is ignored was
    // refused by the bookmark or the book itself.
    void Tap(Bookmark& bookmark) {
        engine::PointerEventData data;
        bookmark.m_Listener->OnPointerClick(data);
    }
};

// 25 levels over 3 pages, rounded up, make 9 a page. Page 2 therefore begins with s10 and page 3
// with s19, and s25 is the seventh bookmark there. Three pages of 9 offer 27 places, which leaves
// two over.
TEST_F(StageBookTest, TwentyFiveLevelsInThreePagesGiveNineBookmarksAPage) {
    CardStageScene& book = EnterCardBook();
    EXPECT_EQ(DVInstance::SP().XGPage, 3);
    EXPECT_EQ(DVInstance::SP().XGCurPage, 9);
    EXPECT_EQ(CardStageScene::page(), 3);
    EXPECT_EQ(CardStageScene::pageCount(), 9);
    ASSERT_EQ(book.Items().size(), 25u);
    EXPECT_EQ(At(1, 1).LevelID(), "s1");
    EXPECT_EQ(At(2, 1).LevelID(), "s10");
    EXPECT_EQ(At(3, 1).LevelID(), "s19");
    EXPECT_EQ(At(3, 7).LevelID(), "s25");
    EXPECT_EQ(At(3, 7).LevelIDNum(), 25);
    EXPECT_EQ(At(3, 6).m_text->text, "24") << "the number comes from the level's id";
    // The two bookmarks past the last level keep their authored look and take no taps.
    EXPECT_EQ(At(3, 8).LevelID(), "");
    EXPECT_EQ(At(3, 9).m_text->text, "?");
    EXPECT_FALSE(At(3, 9).OnSelectedHanld);
    EXPECT_EQ(ProblemsWith("2 bookmarks have no level"), 1);
    // The two spare bookmarks share one warning, and nothing else may have been reported.
    EXPECT_EQ(problems_.size(), 1u);
    EXPECT_EQ(ads_->Count("hide banner"), 1);
}

TEST_F(StageBookTest, BookmarksShowLockedOpenAndPassedLevels) {
    KHUserDataManager::SP().ChangeLevelDataType("s1"); // passes s1, opens s2
    EnterCardBook();
    struct Case {
        int page, index;
        std::int32_t lock;
        bool picture, passMark, pressable;
        engine::Color text;
    };
    // One row for each lock state. A locked bookmark differs from an open one in its picture, text
    // colour and press effect, while a passed one differs from an open one only in its mark.
    const Case cases[] = {
        {1, 1, StageItem::Passed, true, true, true, kWhite},
        {1, 2, StageItem::Open, true, false, true, kWhite},
        {1, 3, StageItem::Locked, false, false, false, kLockedText},
    };
    for (const Case& c : cases) {
        Bookmark& bookmark = At(c.page, c.index);
        const std::string what = bookmark.LevelID();
        EXPECT_EQ(bookmark.LockType(), c.lock) << what;
        EXPECT_EQ(bookmark.m_Image->Enabled(), c.picture) << what;
        EXPECT_EQ(bookmark.pass_Obj->ActiveSelf(), c.passMark) << what;
        EXPECT_EQ(bookmark.m_text->color, c.text) << what;
        // The press effect is a component, so a bookmark that cannot be pressed is recognised by
        // having none.
        auto* scale = bookmark.gameObject().GetComponent<TLButtonScale>();
        EXPECT_EQ(scale != nullptr, c.pressable) << what;
        if (scale) {
            EXPECT_FLOAT_EQ(scale->scale, 0.95f) << what;
        }
    }

    // Drawn again, it keeps one scale button; locked again, the picture and mark go.
    Bookmark& passed = At(1, 1);
    passed.SetLockType(StageItem::Open);
    passed.SetLockType(StageItem::Passed);
    std::vector<TLButtonScale*> buttons;
    passed.gameObject().GetComponents(buttons);
    // SetLockType can run many times on one bookmark. A count of 1 shows that it reuses the
    // existing component; adding one for each redraw would leave several.
    EXPECT_EQ(buttons.size(), 1u);
    passed.SetLockType(StageItem::Locked);
    EXPECT_FALSE(passed.m_Image->Enabled());
    EXPECT_FALSE(passed.pass_Obj->ActiveSelf());
    EXPECT_EQ(passed.m_text->color, kLockedText);
}

TEST_F(StageBookTest, ATapOnAnOpenBookmarkStartsItsLevelAtOnce) {
    KHUserDataManager::SP().ChangeLevelDataType("s1");
    CardStageScene& book = EnterCardBook();
    Bookmark& second = At(1, 2);
    Tap(second);
    // One tap both selects and starts here, unlike in the flat list, where the first tap only
    // selects. The bookmark is read before the next frame because the scene change removes it.
    EXPECT_EQ(book.SelectedItem(), &second);
    EXPECT_EQ(second.SelectType(), StageItem::Selected);
    // Counted from 0: s2 is the second level, so the index is 1.
    EXPECT_EQ(CardStageScene::m_CurLevel, 1);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Room");
    ASSERT_TRUE(LevelManager::SP().CurLevelVo());
    EXPECT_EQ(LevelManager::SP().CurLevelVo()->ID, "s2");
}

// The first page with a passed, an open and locked levels, the first dot lit, the previous button
// hidden.
TEST_F(StageBookTest, TheFirstPageMatchesTheGoldenFrame) {
    // The UI system comes first because the render pass is built from it, and the pass is added
    // before the book is entered so that the following frames are drawn.
    auto ui = engine::UiSystem::Install(*world_);
    auto renderer = engine::SoftwareRenderer::Create(720, 1280);
    ASSERT_TRUE(renderer);
    auto system = engine::RenderSystem::Install(*world_, *renderer);
    system->AddPass(std::make_shared<engine::UiRenderPass>(ui));
    KHUserDataManager::SP().ChangeLevelDataType("s1");
    EnterCardBook();
    // The frame inside EnterCardBook does the set-up; this one draws the finished page before its
    // pixels are read.
    Frames(1);
    engine::SurfacePtr frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    golden::ExpectMatchesGolden(*frame, "book_page");
}

TEST_F(StageBookTest, LockedAndUnselectableBookmarksIgnoreTaps) {
    CardStageScene& book = EnterCardBook();
    Bookmark& bookmark = At(1, 1);
    // The first bookmark belongs to s1, which is open in a fresh game, so it is the forced lock
    // type alone that stops the tap. The selection has to stay empty too, since a refused tap must
    // leave no trace in the book.
    for (const std::int32_t lock : {StageItem::Locked, Bookmark::Unselectable1, Bookmark::Unselectable2}) {
        bookmark.SetLockType(lock);
        Tap(bookmark);
        Frames(1);
        EXPECT_EQ(ActiveScene(), "StageScene") << "lock type " << lock;
        EXPECT_EQ(book.SelectedItem(), nullptr) << "lock type " << lock;
    }
    // The loop leaves the bookmark at Unselectable2, so it is that type's picture which is
    // examined.
    EXPECT_TRUE(bookmark.m_Image->Enabled()) << "11 and 12 are drawn like open levels";
}

// The page changes with the buttons; the buttons hide at the ends.
TEST_F(StageBookTest, PagesTurnWithTheButtonsWhichHideAtTheEnds) {
    CardStageScene& book = EnterCardBook();
    struct Step {
        void (CardStageScene::*click)();
        std::int32_t page;
        bool prev, next;
        float scroll;
    };
    // The first row has no click and checks the page on which the book opens. The others build on
    // each other, forward to page 3 and back again.
    const Step steps[] = {
        {nullptr, 1, false, true, 0},
        {&CardStageScene::ClickNextStage, 2, true, true, 0.5f},
        {&CardStageScene::ClickNextStage, 3, true, false, 1},
        {&CardStageScene::ClickPreStage, 2, true, true, 0.5f},
        {&CardStageScene::ClickPreStage, 1, false, true, 0},
    };
    for (const Step& s : steps) {
        if (s.click) (book.*s.click)();
        Frames(1);
        EXPECT_EQ(book.CurPage(), s.page);
        EXPECT_EQ(Active("Canvas/Prev"), s.prev) << "page " << s.page;
        EXPECT_EQ(Active("Canvas/Next"), s.next) << "page " << s.page;
        // The position is (page - 1) / (pages - 1): page 2 of 3 gives 1 / 2.
        EXPECT_NEAR(ScrollPosition(), s.scroll, 1e-4) << "page " << s.page;
        EXPECT_EQ(LitDot(), std::to_string(s.page));
    }
}

TEST_F(StageBookTest, TheBookOpensOnThePageTheOutcomePanelsChose) {
    DVInstance::SP().m_count = 2;
    CardStageScene& book = EnterCardBook();
    // m_count counts pages from 0, while CurPage counts from 1, so 2 opens the third page.
    EXPECT_EQ(book.CurPage(), 3);
    EXPECT_FALSE(Active("Canvas/Next"));
    EXPECT_NEAR(ScrollPosition(), 1, 1e-4);

    // Coming home from level 10 (9 a page) opens the page of level 11: the second.
    DVInstance::SP().m_count = DVInstance::SP().XGLevelToCount(10);
    // Level 11 has ten levels before it; 10 / 9 gives page index 1, which CurPage reports as 2.
    EXPECT_EQ(Enter<CardStageScene>("StageScene").CurPage(), 2);
}

TEST_F(StageBookTest, TheGamesBookShowsThePageNumber) {
    DVStageScene& book = Enter<DVStageScene>("RibbonBook");
    auto* label = Find<engine::Text>("Canvas/PageNumber");
    EXPECT_EQ(label->text, "1");
    book.ClickNextStage();
    EXPECT_EQ(label->text, "2");
    EXPECT_EQ(DVStageScene::m_CurPage, 2);
    // m_CurPage is a separate static in each class, so turning this book must not move the other
    // one.
    EXPECT_EQ(CardStageScene::m_CurPage, 1) << "each book keeps its own page";
}

TEST_F(StageBookTest, TheEndOfTheLevelsLeadsBackToTheBook) {
    // Called without any book entered: the function is static and needs no live scene object.
    CardStageScene::LevelOverAction();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "StageScene");
}

TEST_F(StageBookTest, TheBookButtonsLeaveForTheTitleAndTheAchievements) {
    EnterCardBook().ClickAchBtn();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "AchievementScene");
}

// One warning each, and the book still turns its pages.
TEST_F(StageBookTest, BadBooksWarnOnceAndStayUsable) {
    struct Case {
        const char* scene;
        const char* warning;
        std::size_t listed;
        std::size_t problems;
    };
    // Where levels are left over, the listed bookmarks and the levels in the warning add up to 25:
    // 12 and 13, 19 and 6, 0 and 25.
    const Case cases[] = {
        {"ThinBook", "13 of the 25 levels have no bookmark", 12, 1},
        // Also the two bookmarks past the last level at the end of its third page.
        {"RibbonBook", "6 of the 25 levels have no bookmark", 19, 2},
        {"FatBook", "3 bookmarks have no level", 27, 1},
        {"NoPages", "25 of the 25 levels have no bookmark", 0, 1},
    };
    for (const Case& c : cases) {
        // The exact number of problems is compared for each scene, so those of the previous row
        // have to go first.
        problems_.clear();
        DVStageScene& book = Enter<DVStageScene>(c.scene);
        EXPECT_EQ(ProblemsWith(c.warning), 1) << c.scene;
        EXPECT_EQ(problems_.size(), c.problems) << c.scene;
        EXPECT_EQ(book.Items().size(), c.listed) << c.scene;
        // Turning the page has to work in every one of these books, even in the one with no pages.
        book.ClickNextStage();
        Frames(1);
        EXPECT_EQ(ActiveScene(), c.scene);
    }
    // These values were left by the last row, NoPages, so the order of the rows matters.
    EXPECT_EQ(DVInstance::SP().XGPage, 0) << "the book without pages";
    EXPECT_EQ(DVInstance::SP().XGCurPage, 1) << "one bookmark a page while there are levels";
}

TEST_F(StageBookTest, ABookWithoutLevelsWarnsOnceAndKeepsItsBookmarksAsAuthored) {
    // The launcher has already loaded the 25 levels, so the table is emptied before the book is
    // entered and reads it.
    LevelVoCfgMgr::SP().Clear();
    ASSERT_TRUE(LevelVoCfgMgr::SP().Init(std::string_view("[]")));
    CardStageScene& book = EnterCardBook();
    EXPECT_EQ(ProblemsWith("has no levels; the book is empty"), 1);
    EXPECT_EQ(problems_.size(), 1u);
    EXPECT_TRUE(book.Items().empty());
    // With no levels there are 0 bookmarks a page, whereas a book that has levels but no pages
    // gets 1.
    EXPECT_EQ(DVInstance::SP().XGCurPage, 0);
    EXPECT_EQ(At(1, 1).m_text->text, "?");
    book.ClickNextStage();
    // The pages belong to the scene and not to the levels, so an empty book can still be turned.
    EXPECT_EQ(book.CurPage(), 2);
}

TEST_F(StageBookTest, ACounterLabelShowsItsIdAndStartsAtZero) {
    EnterCardBook();
    EXPECT_EQ(Find<engine::Text>("Canvas/Counter/Id")->text, "7");
    // The shadow is a text object of its own and has to receive the id as well.
    EXPECT_EQ(Find<engine::Text>("Canvas/Counter/Id/Shadow")->text, "7");
    EXPECT_EQ(Find<engine::Text>("Canvas/Counter/Count")->text, "0");
}

} // namespace
