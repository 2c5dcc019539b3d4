/*
 * Follows an achievement from the unlock event to the save file, the card that slides in and the
 * two screens that list it. An unlock goes through the event manager to AchievementMgr, which has
 * the id saved and keeps the row pending until a card takes it, either at once or when the next
 * scene with a card starts. The tests watch the saved record, the pending row, the log lines and
 * the scene objects. Saving and scene changes take effect in a later frame, so the helpers and
 * tests run frames before they look.
 */
#include "StageFixtureBoot.h"

#include "game/achievements/AchievementCard.h"
#include "game/achievements/AchievementItem.h"
#include "game/achievements/AchievementMgr.h"
#include "game/achievements/AchievementScene.h"
#include "game/achievements/UboAchScene.h"
#include "game/core/AchievementVoCfgMgr.h"
#include "game/core/KHEvent.h"

#include "framework/core/TLEventManager.h"
#include "framework/ui/TLPageView.h"

#include "engine/core/Transform.h"
#include "engine/core/Variant.h"
#include "engine/fsm/StateMachine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class AchievementTest : public stage_test::StageFixtureBoot {
protected:
    void SetUp() override {
        // The base fixture comes first because it provides the world that the tweens are installed
        // in.
        StageFixtureBoot::SetUp();
        tweens_.Install(*world_);
    }

    // Raises the event with the id as its only argument instead of calling the manager, so the
    // manager's listener is tested too.
    void Unlock(std::int32_t id) {
        const std::array<engine::Variant, 1> args{engine::Variant(id)};
        TLEventManager::SP->ExecuteEvent(KHEvent::Achievement, args);
    }
    std::vector<std::int32_t> Saved() {
        Frames(1); // the save happens at the next scheduler tick
        return SavedRecord()["Achievements"].get<std::vector<std::int32_t>>();
    }
    std::filesystem::path SaveFile() const { return dir_ / "UserData.tellar"; }

    // The frame after loading matters: a card picks up a pending achievement when it starts, so
    // callers can check what it shows as soon as this returns.
    AchievementCard& EnterCardRoom() {
        LoadScene("CardRoom");
        Frames(1); // the card starts
        auto* card = Find<AchievementCard>("Canvas/Edge/Card");
        EXPECT_NE(card, nullptr);
        return *card;
    }
    // Sends a named event to the room's "Unlocks" machine, so the unlock comes from scene data and
    // not from the test's own code.
    void Send(const char* event) {
        engine::StateMachine* machine = engine::StateMachine::Find(*world_->FindByPath("Script"), "Unlocks");
        ASSERT_NE(machine, nullptr);
        machine->SendEvent(event);
    }
    std::vector<std::string> Shown() const { return InfosStartingWith("AchievementCard shows"); }
    // Compares sprite pointers, so the card must hold the very sprite that the path finds and not
    // merely one that looks alike.
    static bool ShowsPicture(const AchievementCard& card) {
        return card.m_Img->overrideSprite.Get() == engine::Sprite::Find("Sprites/Badge");
    }
    // Zero is the resting place at the screen's edge; the card moves towards negative x as it
    // slides in.
    static float CardX(const AchievementCard& card) { return card.transform().localPosition.x; }
    // How far the card's left edge lies inside the canvas's right edge, in canvas units.
    float CardShows(AchievementCard& card) const {
        auto* canvas = Find<engine::RectTransform>("Canvas");
        auto& rect = dynamic_cast<engine::RectTransform&>(card.transform());
        // World corners include the canvas's scale, so the distance is divided by it to be
        // comparable with CardX: a card at x -200 shows 200 units.
        const float scale = canvas->transform().LossyScale().x;
        return (canvas->GetWorldCorners()[2].x - rect.GetWorldCorners()[0].x) / scale;
    }

    engine::Tweens tweens_;
};

TEST_F(AchievementTest, AnUnlockIsSavedOnceAndAnnouncedOnce) {
    Unlock(5);
    EXPECT_EQ(Saved(), (std::vector<std::int32_t>{5}));
    // PendingAchievement only looks, so it can be asked twice; GetAchievementVo hands the row over
    // and leaves nothing pending.
    ASSERT_NE(AchievementMgr::SP().PendingAchievement(), nullptr);
    EXPECT_EQ(AchievementMgr::SP().PendingAchievement()->ID, 5);
    const auto taken = AchievementMgr::SP().GetAchievementVo();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Path, "Sprites/Badge");
    EXPECT_EQ(AchievementMgr::SP().GetAchievementVo(), nullptr) << "taken once";

    // Replaying the level unlocks it again: nothing at all happens.
    std::filesystem::remove(SaveFile());
    Unlock(5);
    Frames(2);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(AchievementMgr::SP().PendingAchievement(), nullptr);
}

// There is room for only one pending achievement, so 6 replaces 5 for the card, while the saved
// record must contain both.
TEST_F(AchievementTest, TwoUnlocksInARowSaveBothAndTheNextCardShowsTheSecond) {
    Unlock(5);
    Unlock(6);
    EXPECT_EQ(Saved(), (std::vector<std::int32_t>{5, 6}));
    AchievementCard& card = EnterCardRoom();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"AchievementCard shows achievement 6"}));
    EXPECT_TRUE(ShowsPicture(card));
    EXPECT_EQ(AchievementMgr::SP().PendingAchievement(), nullptr);
}

// In 0.05 s, out at 1.5 s, half a second each way; the card rests at the edge before and after.
TEST_F(AchievementTest, AnImmediateUnlockSlidesTheCardInAndBackOut) {
    AchievementCard& card = EnterCardRoom();
    EXPECT_TRUE(Shown().empty());
    // Remembered before the unlock, to show later that the picture was laid over the card's own
    // sprite and did not replace it.
    const engine::Sprite* own = card.m_Img->sprite.Get();
    Send("Now");
    // No frame has run since the event was sent, so the card must react within the event itself.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"AchievementCard shows achievement 3"}));
    EXPECT_EQ(AchievementMgr::SP().PendingAchievement(), nullptr) << "nothing left for the next scene";
    EXPECT_TRUE(ShowsPicture(card));
    EXPECT_EQ(card.m_Img->sprite.Get(), own) << "the override leaves the card's own picture underneath";
    struct Moment {
        int frame;
        float x;
    };
    int frame = 0;
    // Frame numbers count from the unlock, and each round runs only the difference: 2, 34, 52 and
    // 34 frames. They fit steps of 1/60 s: the slide in starts at frame 3 and ends by 33, the
    // slide out starts at frame 90 and ends by 120. The moments checked lie a few frames outside
    // those spans, when the card is at rest.
    for (const Moment m : {Moment{2, 0}, Moment{36, -200}, Moment{88, -200}, Moment{122, 0}}) {
        Frames(m.frame - frame);
        frame = m.frame;
        EXPECT_NEAR(CardX(card), m.x, 0.5f) << "frame " << m.frame;
        EXPECT_NEAR(CardShows(card), -m.x, 0.5f) << "at rest just past the screen's edge; frame " << m.frame;
    }
    EXPECT_EQ(Saved(), (std::vector<std::int32_t>{3}));
}

TEST_F(AchievementTest, ADeferredUnlockWaitsForTheNextSceneWithACard) {
    AchievementCard& first = EnterCardRoom();
    Send("Later"); // the achievement id comes from a machine variable
    // A card is present and listening, yet it must neither show the achievement nor move; the row
    // just stays pending.
    EXPECT_TRUE(Shown().empty());
    EXPECT_NEAR(CardX(first), 0, 1e-3);
    ASSERT_NE(AchievementMgr::SP().PendingAchievement(), nullptr);
    EXPECT_EQ(AchievementMgr::SP().PendingAchievement()->ID, 4);
    // A scene without a card lies in between, to show that passing through it does not use up the
    // pending row.
    LoadScene("Boot");
    Frames(1);
    EXPECT_TRUE(Shown().empty()) << "no card there";
    AchievementCard& next = EnterCardRoom();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"AchievementCard shows achievement 4"}));
    EXPECT_TRUE(ShowsPicture(next));
}

TEST_F(AchievementTest, ACardWhoseSceneWentAwayNoLongerListens) {
    EnterCardRoom();
    LoadScene("Boot");
    Frames(1);
    Unlock(7);
    // This event asks a live card to show what is pending. The card's scene is gone, so the row
    // must still be pending afterwards and no listener may be left that could reach the destroyed
    // card.
    TLEventManager::SP->ExecuteEvent(AchievementMgr::WFAchievement);
    ASSERT_NE(AchievementMgr::SP().PendingAchievement(), nullptr);
    EXPECT_EQ(TLEventManager::SP->ListenerCount(AchievementMgr::WFAchievement), 0u);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AchievementTest, AnIdTheTableLacksWarnsAndWritesNothing) {
    EnterCardRoom();
    // Deleted so that the later check proves the unknown id caused no save.
    std::filesystem::remove(SaveFile());
    Send("Unknown"); // achievement 999, shown at once if it existed
    Frames(2);
    EXPECT_EQ(ProblemsWith("no achievement 999 in Configs/AchievementCfg"), 1);
    // The total is checked as well, so that no second warning about the same id slips through.
    EXPECT_EQ(problems_.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_FALSE(KHUserDataManager::SP().IsAchievement(999));
    EXPECT_TRUE(Shown().empty());

    problems_.clear();
    // The text "3" is not converted to the number 3. It is treated like a missing argument, so
    // both calls warn and achievement 3 stays locked.
    const std::array<engine::Variant, 1> text{engine::Variant("3")};
    TLEventManager::SP->ExecuteEvent(KHEvent::Achievement, text);
    TLEventManager::SP->ExecuteEvent(KHEvent::Achievement);
    EXPECT_EQ(ProblemsWith("without an achievement id"), 2);
    EXPECT_FALSE(KHUserDataManager::SP().IsAchievement(3));
}

TEST_F(AchievementTest, StartUpListensOnce) {
    EXPECT_EQ(TLEventManager::SP->ListenerCount(KHEvent::Achievement), 1u);
    // A second Init must not add a second listener, or each unlock event would be handled twice.
    AchievementMgr::SP().Init();
    EXPECT_EQ(TLEventManager::SP->ListenerCount(KHEvent::Achievement), 1u);
}

// ---------------------------------------------------------------- the achievement screens

class AchievementScreenTest : public AchievementTest {
protected:
    static bool Unlocked(const AchievementItem& cell) {
        return cell.m_Img->gameObject().ActiveSelf() && !cell.m_None->ActiveSelf() && cell.m_Img->sprite;
    }
    // Demands the reverse of each part of Unlocked, not just that Unlocked is false, so a cell
    // showing both its picture and its placeholder, or neither, fails both checks.
    static bool Placeholder(const AchievementItem& cell) {
        return !cell.m_Img->gameObject().ActiveSelf() && cell.m_None->ActiveSelf() && !cell.m_Img->sprite;
    }
};

TEST_F(AchievementScreenTest, TwentyFiveAchievementsMakeThreePagesOfTwelveTwelveAndOne) {
    // Ids 2 and 25 lie on the first and last page. Items are indexed from 0, so they are entries 1
    // and 24 in the loop below.
    Unlock(2);
    Unlock(25);
    LoadScene("AchievementScene");
    Frames(1);
    auto* screen = Find<AchievementScene>("Achievements");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Items().size(), 25u);
    engine::Transform& content = world_->FindByPath("Canvas/Pages/Content")->transform();
    ASSERT_EQ(content.ChildCount(), 3);
    EXPECT_EQ(content.GetChild(0)->ChildCount(), 12);
    EXPECT_EQ(content.GetChild(1)->ChildCount(), 12);
    EXPECT_EQ(content.GetChild(2)->ChildCount(), 1);
    EXPECT_EQ(Find<TLPageView>("Canvas/Pages")->currentPage(), 0);
    // Ties the two views together: entry 24 of Items must be the same cell that stands under the
    // third page as Achievement25.
    EXPECT_EQ(Find<AchievementItem>("Canvas/Pages/Content/Page3/Achievement25"), screen->Items()[24].Get());
    for (std::size_t i = 0; i < 25; ++i) {
        const AchievementItem& cell = *screen->Items()[i];
        const bool unlocked = i == 1 || i == 24;
        EXPECT_TRUE(unlocked ? Unlocked(cell) : Placeholder(cell)) << "achievement " << i + 1;
    }
    EXPECT_EQ(ads_->Count("hide banner"), 1);
    screen->ClickBack();
    // The change of scene is visible only after a frame has run.
    Frames(1);
    EXPECT_EQ(ActiveScene(), "StageScene");
}

TEST_F(AchievementScreenTest, ThePageButtonsShowOnlyWhereThereIsAPageToTurnTo) {
    LoadScene("AchievementScene");
    Frames(1);
    auto* view = Find<TLPageView>("Canvas/Pages");
    ASSERT_NE(view, nullptr);
    engine::GameObject* pre = world_->FindByPath("Canvas/PreBtn");
    engine::GameObject* next = world_->FindByPath("Canvas/NextBtn");
    ASSERT_TRUE(pre && next);
    struct Step {
        int page;
        bool pre, next;
    };
    // Covers the first, middle and last of three pages, then jumps back to the first, so both
    // buttons are seen to come back as well as go.
    for (const Step& step :
         {Step{0, false, true}, Step{1, true, true}, Step{2, true, false}, Step{0, false, true}}) {
        // The buttons are checked without running a frame, so they must be updated by the page
        // change itself.
        view->GotoPage(step.page, false);
        EXPECT_EQ(pre->ActiveSelf(), step.pre) << "page " << step.page;
        EXPECT_EQ(next->ActiveSelf(), step.next) << "page " << step.page;
    }
}

TEST_F(AchievementScreenTest, AnEmptyTableWarnsOnceAndLeavesTheScreenUsable) {
    // Clear has to come before Init, because a table that already holds rows refuses to load
    // again.
    AchievementVoCfgMgr::SP().Clear();
    ASSERT_TRUE(AchievementVoCfgMgr::SP().Init(std::string_view("[]")));
    LoadScene("AchievementScene");
    Frames(1);
    EXPECT_EQ(ProblemsWith("has no achievements"), 1);
    EXPECT_EQ(world_->FindByPath("Canvas/Pages/Content")->transform().ChildCount(), 0);
    EXPECT_FALSE(world_->FindByPath("Canvas/PreBtn")->ActiveSelf()) << "no page to turn to";
    EXPECT_FALSE(world_->FindByPath("Canvas/NextBtn")->ActiveSelf());
    Find<AchievementScene>("Achievements")->ClickBack();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "StageScene");
}

// One row with its picture, one naming a missing PNG, one an entry its atlas lacks. Each test
// names its own missing paths: a row and path are reported once per content folder and run.
class MissingPictureTest : public AchievementScreenTest {
protected:
    // Replaces the whole table with three rows: 1 has a real picture, 2 the missing PNG and 3 the
    // missing atlas entry. The paths are pasted into the JSON as they are, so they must not
    // contain quotes or backslashes.
    void UseTable(const std::string& missingPng, const std::string& missingEntry) {
        AchievementVoCfgMgr::SP().Clear();
        const std::string table = R"([{"ID": 1, "Path": "Sprites/Badge", "Level": "s1"},
            {"ID": 2, "Path": ")" +
                                  missingPng + R"(", "Level": "s1"},
            {"ID": 3, "Path": ")" +
                                  missingEntry + R"(", "Level": "s2"}])";
        ASSERT_TRUE(AchievementVoCfgMgr::SP().Init(std::string_view(table)));
    }
    // Builds the full warning expected for a row, so the tests check its exact wording, id and
    // path.
    static std::string Line(int id, const std::string& path) {
        return "Configs/AchievementCfg: achievement " + std::to_string(id) + ": Path '" + path +
               "' names no picture (no PNG or atlas entry by that path)";
    }
};

TEST_F(MissingPictureTest, TheScreenNamesTheRowAndThePathInOneLineEach) {
    UseTable("Sprites/NoSuchBadge", "SpriteAtlas/Missing/Badge");
    for (std::int32_t id : {1, 2, 3})
        Unlock(id);
    // The second visit asks for the same pictures again and must add no further lines.
    for (int visit = 0; visit < 2; ++visit) {
        LoadScene("AchievementScene");
        Frames(1);
    }
    EXPECT_EQ(problems_, (std::vector<std::string>{Line(2, "Sprites/NoSuchBadge"),
                                                   Line(3, "SpriteAtlas/Missing/Badge")}))
        << "once each, and no general sprite warning besides";
    auto* screen = Find<AchievementScene>("Achievements");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Items().size(), 3u);
    EXPECT_TRUE(Unlocked(*screen->Items()[0]));
    // The missing picture costs only its own cell: the screen still has three, and the first one
    // is complete.
    EXPECT_FALSE(screen->Items()[1]->m_Img->sprite);
}

TEST_F(MissingPictureTest, TheCardNamesTheRowAndThePath) {
    UseTable("Sprites/NoSuchCard", "SpriteAtlas/Missing/Card");
    Unlock(2);
    AchievementCard& card = EnterCardRoom();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"AchievementCard shows achievement 2"}));
    // The card is still announced, but with no override its own picture stays visible.
    EXPECT_FALSE(card.m_Img->overrideSprite);
    // Only row 2 is reported: the card looks up the picture it is about to show, so row 3's
    // missing path goes unnoticed.
    EXPECT_EQ(problems_, (std::vector<std::string>{Line(2, "Sprites/NoSuchCard")}));
}

// Rows for levels 1 to 9: level 7 owns three achievements, level 12 one but has no row.
TEST_F(AchievementScreenTest, ThePerLevelScreenLabelsEachRowAndFillsItInIdOrder) {
    Unlock(6);
    LoadScene("PerLevel");
    Frames(1);
    auto* screen = Find<UboAchScene>("Achievements");
    ASSERT_NE(screen, nullptr);
    // The number is padded to two digits, so level 7 reads "07".
    EXPECT_EQ(Find<engine::Text>("Canvas/List/Row7/Label")->text, "07");
    EXPECT_EQ(Find<engine::Text>("Canvas/List/Row6/Label")->text, "--")
        << "no achievements: the authored label";
    engine::Transform& cells = world_->FindByPath("Canvas/List/Row7/Cells")->transform();
    ASSERT_EQ(cells.ChildCount(), 3);
    EXPECT_EQ(cells.GetChild(0)->gameObject().Name(), "Achievement5");
    EXPECT_EQ(cells.GetChild(2)->gameObject().Name(), "Achievement7");
    EXPECT_EQ(world_->FindByPath("Canvas/List/Row6/Cells")->transform().ChildCount(), 0);
    for (const auto& [level, list] : screen->Cells()) {
        // The screen keys its cells by level number and the table by text, so 7 has to become "s7"
        // to find the same group.
        const auto* group = AchievementVoCfgMgr::SP().GetGroup("s" + std::to_string(level));
        ASSERT_NE(group, nullptr);
        // Level 12 has an achievement but no row to put its cell in, so its cell count need not
        // match the table.
        if (level != 12) {
            EXPECT_EQ(list.size(), group->size()) << "level " << level;
        }
    }
    // Level 7 holds achievements 5, 6 and 7 in that order, so the unlocked 6 is the middle cell,
    // at index 1.
    EXPECT_TRUE(Unlocked(*screen->Cells().at(7)[1]));
    EXPECT_FALSE(Unlocked(*screen->Cells().at(7)[0]));
    // One of the level's three achievements is unlocked, and the call returns 1.
    EXPECT_EQ(screen->UpdateAchievement(7), 1);
    EXPECT_EQ(ProblemsWith("for level 12"), 1);
    EXPECT_EQ(problems_.size(), 1u);
}

} // namespace
