/*
 * Tests the hint panel and the answer panel: which of them opens, what text and picture it shows
 * and what lands in the saved record. The usual way in is OpenHint, which loses the level and
 * presses the lose panel's hint button with a granted video; other tests open the answer panel
 * directly with Show. Where the shipped texts do not fit, UseTables hands both controllers small
 * tables built from JSON in the test. The fixture owns those tables, and the controllers only hold
 * pointers to them until TearDown takes them back.
 */
#include "PanelTestSupport.h"

#include "game/core/AnswerVoCfgMgr.h"
#include "game/core/KHUserDataManager.h"
#include "game/core/TipVoCfgMgr.h"
#include "game/panels/AnswerPanelCtrl.h"
#include "game/panels/GameLosePanelCtrl.h"
#include "game/panels/TipPanelCtrl.h"

#include "engine/platform/Platform.h"

namespace {

using panel_test::Active;
using panel_test::PanelTest;

class HintPanelsTest : public PanelTest {
protected:
    // The tables are withdrawn before the base teardown and before the members that own them are
    // destroyed, so no controller is left pointing at a dead table. The language is put back
    // because it is set for the whole process.
    void TearDown() override {
        Tips().SetTables(nullptr, nullptr);
        Answers().SetTable(nullptr);
        engine::Platform::SetSystemLanguageCode("en");
        PanelTest::TearDown();
    }
    static TipPanelCtrl& Tips() { return Ctrl<TipPanelCtrl>(KHUIConfig::TipPanel); }
    static AnswerPanelCtrl& Answers() { return Ctrl<AnswerPanelCtrl>(KHUIConfig::AnswerPanel); }
    // The hint as the HUD's or the lose panel's button opens it after a granted video.
    void OpenHint() {
        // Needs a level entered with Play. It does not check which panel opens, because that
        // depends on the record: the hint panel the first time, the answer panel once the hint is
        // known.
        Outcome(false);
        Frames(2); // the level, and with it the HUD, is gone a frame after the outcome
        Ctrl<GameLosePanelCtrl>(KHUIConfig::GameLosePanel).View()->TipBtn->onClick.Invoke();
        Video(true);
    }
    bool Saved(const char* level, const char* field) {
        // Lets a pending save be written before the record is read back.
        Frames(1);
        return SavedRecord()["Levels"][level][field] == true;
    }
    // Tables of the test's own for the hint and answer panels (level s1's answer id is 1).
    void UseTables(const char* tips, const char* answers) {
        tipTable = std::make_unique<TipVoCfgMgr>();
        answerTable = std::make_unique<AnswerVoCfgMgr>();
        ASSERT_TRUE(tipTable->Init(tips));
        ASSERT_TRUE(answerTable->Init(answers));
        // Only raw pointers are passed. Ownership stays with tipTable and answerTable, which must
        // live for as long as the controllers may use them.
        Tips().SetTables(tipTable.get(), answerTable.get());
        Answers().SetTable(answerTable.get());
    }

    std::unique_ptr<TipVoCfgMgr> tipTable;
    std::unique_ptr<AnswerVoCfgMgr> answerTable;
};

TEST_F(HintPanelsTest, TheFirstHintIsShownAndRecordedAndOneMoreVideoBuysTheAnswer) {
    Play("s1");
    OpenHint();
    TipPanel& tip = *Tips().View();
    EXPECT_EQ(tip.tipTxt->text, "The door is locked. Something on the little table may help.");
    EXPECT_TRUE(Active(tip.tipTxt.Get()));
    // The hint has just been paid for, so there is nothing left to get but the answer, and that
    // button is live.
    EXPECT_FALSE(Active(tip.getTipBtn.Get()));
    EXPECT_TRUE(tip.getAnswerBtn->interactable());
    EXPECT_FALSE(Active(tip.showAnswerBtn.Get()));
    EXPECT_TRUE(Saved("s1", "IsTip"));
    EXPECT_FALSE(Saved("s1", "IsAnswer"));

    tip.getAnswerBtn->onClick.Invoke();
    Video(false);
    EXPECT_FALSE(OnScreen(KHUIConfig::AnswerPanel)) << "closed early: nothing";
    // A declined video leaves the button usable. The granted one records the answer, closes the
    // hint panel and opens the answer panel on its first page, counted from 0.
    tip.getAnswerBtn->onClick.Invoke();
    Video(true);
    EXPECT_TRUE(Saved("s1", "IsAnswer"));
    EXPECT_TRUE(OnScreen(KHUIConfig::AnswerPanel));
    EXPECT_FALSE(OnScreen(KHUIConfig::TipPanel));
    EXPECT_EQ(Answers().Page(), 0);
    EXPECT_EQ(Answers().View()->TipText->text,
              "Tap the key on the table, then drag it from the bag onto the door.");
}

TEST_F(HintPanelsTest, OnceTheHintIsKnownTheHintPanelGoesStraightToTheAnswer) {
    Play("s1");
    // Marks the hint as known beforehand; otherwise this is the route that ends at the hint panel
    // in the test above.
    KHUserDataManager::SP().ChangeLevelDataTip("s1");
    OpenHint();
    EXPECT_TRUE(OnScreen(KHUIConfig::AnswerPanel));
    EXPECT_FALSE(OnScreen(KHUIConfig::TipPanel));
}

TEST_F(HintPanelsTest, PageButtonsFollowThePage) {
    // Rows with the same LevelID become the pages of one level, in table order. Level s1 gets
    // three pages and s2, whose answer id is 2, gets one.
    UseTables(R"([{"LevelID": 1, "LangTxt": {"en": "hint"}}])",
              R"([{"LevelID": 1, "TipImg": "SpriteAtlas/ItemAtlas/Key", "LangTxt": {"en": "one"}},
                  {"LevelID": 1, "TipImg": "SpriteAtlas/ItemAtlas/Key", "LangTxt": {"en": "two"}},
                  {"LevelID": 1, "TipImg": "SpriteAtlas/ItemAtlas/Key", "LangTxt": {"en": "three"}},
                  {"LevelID": 2, "TipImg": "SpriteAtlas/ItemAtlas/Key", "LangTxt": {"en": "only"}}])");
    struct Case {
        int page;
        bool previous;
        bool next;
        const char* caption;
    };
    Play("s1");
    Show(KHUIConfig::AnswerPanel);
    AnswerPanel& view = *Answers().View();
    const Case cases[] = {{0, false, true, "one"}, {1, true, true, "two"}, {2, true, false, "three"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Pages are reached by pressing Next, not set directly: no press in the first round and
        // one in each later round, so the button itself is tested too.
        while (Answers().Page() < c.page)
            view.NextBtn->onClick.Invoke();
        EXPECT_EQ(Active(view.PreBtn.Get()), c.previous);
        EXPECT_EQ(Active(view.NextBtn.Get()), c.next);
        EXPECT_EQ(view.TipText->text, c.caption);
    }
    // Goes from page 2 back to page 1 and leaves the panel there, which is the page the reopening
    // below must find.
    view.PreBtn->onClick.Invoke();
    EXPECT_EQ(view.TipText->text, "two");
    // Reopened in the same level, it returns to the page last seen.
    Raise(TLUIEvent::UIHide, {engine::Variant(KHUIConfig::AnswerPanel)});
    Show(KHUIConfig::AnswerPanel);
    EXPECT_EQ(view.TipText->text, "two");

    Play("s2"); // one page: no page buttons
    Show(KHUIConfig::AnswerPanel);
    // The view is fetched again here, since a new level has been entered since the reference above
    // was taken.
    EXPECT_FALSE(Active(Answers().View()->PreBtn.Get()));
    EXPECT_FALSE(Active(Answers().View()->NextBtn.Get()));
    EXPECT_EQ(Answers().View()->TipText->text, "only");
}

TEST_F(HintPanelsTest, AnAnswerPictureKeepsItsProportionsInsideTheFrame) {
    UseTables(R"([{"LevelID": 1, "LangTxt": {"en": "hint"}}])",
              R"([{"LevelID": 1, "TipImg": "Sprites/Rooms/s3/NoteCloseUp", "LangTxt": {"en": "wide"}},
                  {"LevelID": 1, "TipImg": "Sprites/Rooms/s4/WardrobeOpen", "LangTxt": {"en": "tall"}},
                  {"LevelID": 1, "TipImg": "SpriteAtlas/ItemAtlas/Key", "LangTxt": {"en": "square"}}])");
    Play("s1");
    Show(KHUIConfig::AnswerPanel);
    AnswerPanel& view = *Answers().View();
    // The frame a picture must fit in is the rectangle of its parent.
    const engine::UiRect window = view.TipImg->rectTransform()->ParentRect();
    for (const char* caption : {"wide", "tall", "square"}) {
        SCOPED_TRACE(caption);
        ASSERT_EQ(view.TipText->text, caption);
        const SDL_Rect& pixels = view.TipImg->sprite->Rect();
        const engine::UiRect shown = view.TipImg->rectTransform()->rect();
        // Width over height must match the picture's own pixels. A picture of 200 by 100 in a
        // frame of 300 by 300 would be shown at 300 by 150: the ratio is still 2, it touches the
        // frame on one axis and stays inside on the other.
        EXPECT_NEAR(shown.width / shown.height, static_cast<float>(pixels.w) / static_cast<float>(pixels.h),
                    0.01f);
        EXPECT_LE(shown.width, window.width + 0.01f);
        EXPECT_LE(shown.height, window.height + 0.01f);
        EXPECT_TRUE(std::abs(shown.width - window.width) < 0.01f ||
                    std::abs(shown.height - window.height) < 0.01f)
            << "as large as the window allows";
        EXPECT_NEAR(view.TipImg->rectTransform()->anchoredPosition.x, 0, 0.01f);
        view.NextBtn->onClick.Invoke();
    }
}

// Content that lacks what a panel shows: one plain line, the panel still closes, nothing recorded.
TEST_F(HintPanelsTest, MissingHintsAnswersAndPicturesAreSaidInAPlainLine) {
    struct Case {
        const char* name;
        const char* lang;
        const char* tips;
        const char* answers;
        const char* hint; // what the hint panel says
        bool hintRecorded;
        bool answerForSale;
        const char* caption; // the answer panel's first caption
        bool pictureMissing;
    };
    // In the first case the hint table has a row for level 7 only, so s1 gets the plain line and
    // no hint is recorded, yet its answer can still be bought. In the second the answer table is
    // empty, so the hint is recorded but the answer button is dead. In the third the hint has no
    // text for "jp" and falls back to English, not to the Korean it also has, while the answer
    // keeps its caption although its picture cannot be found.
    const Case cases[] = {
        {"no hint row", "en", R"([{"LevelID": 7, "LangTxt": {"en": "other"}}])",
         R"([{"LevelID": 1, "TipImg": "SpriteAtlas/ItemAtlas/Key", "LangTxt": {"en": "page"}}])",
         "There is no hint for this level yet.", false, true, "page", false},
        {"no answer rows", "en", R"([{"LevelID": 1, "LangTxt": {"en": "hint"}}])", "[]", "hint", true, false,
         "There is no answer for this level yet.", false},
        {"a hint without the player's language", "jp",
         R"([{"LevelID": 1, "LangTxt": {"en": "hint", "ko": "힌트"}}])",
         R"([{"LevelID": 1, "TipImg": "Sprites/NoSuchPicture", "LangTxt": {"en": "page"}}])", "hint", true,
         true, "page", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir_ / "UserData.tellar"); // a first run again
        // The relaunch makes the game start from the deleted record. A hint recorded in an earlier
        // round would otherwise send OpenHint to the answer panel and fail the assert below.
        Relaunch();
        Frames(2);
        engine::Platform::SetSystemLanguageCode(c.lang);
        UseTables(c.tips, c.answers);
        Play("s1");
        OpenHint();
        ASSERT_TRUE(OnScreen(KHUIConfig::TipPanel));
        TipPanel& tip = *Tips().View();
        EXPECT_EQ(tip.tipTxt->text, c.hint);
        EXPECT_EQ(Saved("s1", "IsTip"), c.hintRecorded);
        EXPECT_EQ(tip.getAnswerBtn->interactable(), c.answerForSale);

        // Opened directly and not bought with a video, which is why IsAnswer must still be unset
        // at the end of the round.
        Show(KHUIConfig::AnswerPanel);
        AnswerPanel& answer = *Answers().View();
        EXPECT_EQ(answer.TipText->text, c.caption);
        EXPECT_EQ(Active(answer.MissingTxt.Get()), c.pictureMissing);
        // The picture is on only when there is an answer row and its picture was found, so of the
        // three cases only the first shows one. The std::string makes this a comparison of text
        // and not of pointers.
        EXPECT_EQ(answer.TipImg->Enabled(), std::string(c.answers) != "[]" && !c.pictureMissing);
        answer.CloseView();
        EXPECT_FALSE(OnScreen(KHUIConfig::AnswerPanel));
        EXPECT_FALSE(Saved("s1", "IsAnswer"));
    }
}

} // namespace
