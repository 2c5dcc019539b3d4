/*
 * Plays a level to its win or lose panel and checks what the panel shows, which scene its buttons
 * lead to and which calls reach the ads service. The tests enter a level with Play, end it with
 * Outcome and press a button by invoking its onClick. AdCalls empties the recorded list as it
 * reads it, so a bare call before an action drops older entries and the next call returns only
 * what came after. The page fields in DVInstance are shared state, so the tests that set them put
 * them back to zero at the end.
 */
#include "PanelTestSupport.h"

#include "game/core/DVInstance.h"
#include "game/panels/AnswerPanelCtrl.h"
#include "game/panels/GameLosePanelCtrl.h"
#include "game/panels/GameWinPanelCtrl.h"
#include "game/panels/TipPanelCtrl.h"

#include "engine/render/Sprite.h"

namespace {

using panel_test::PanelTest;

class GameOverPanelsTest : public PanelTest {
protected:
    // View() is dereferenced without a check, so the panel must already have its view when Win or
    // Lose is called. The tests call them only after Outcome.
    GameWinPanel& Win() { return *Ctrl<GameWinPanelCtrl>(KHUIConfig::GameWinPanel).View(); }
    GameLosePanel& Lose() { return *Ctrl<GameLosePanelCtrl>(KHUIConfig::GameLosePanel).View(); }
};

TEST_F(GameOverPanelsTest, TheWinPanelShowsTheHandedPictureOnceAndMakesRoomForItsAd) {
    Play("s1");
    AdCalls();
    engine::Sprite* picture = engine::Sprite::Find("SpriteAtlas/ItemAtlas/Key");
    ASSERT_NE(picture, nullptr);
    // The picture is sent before Outcome raises UIShow, so the panel has to keep it until it
    // opens.
    Raise(TLUIEvent::UIUserData,
          {engine::Variant(KHUIConfig::GameWinPanel), engine::Variant(engine::Ref<engine::Object>(picture))});
    Outcome(true);
    ASSERT_TRUE(OnScreen(KHUIConfig::GameWinPanel));
    EXPECT_TRUE(Win().TagImg->Enabled());
    EXPECT_EQ(Win().TagImg->sprite.Get(), picture);
    // The whole list is compared, so an additional or reordered ad call fails as well.
    EXPECT_EQ(AdCalls(), (std::vector<std::string>{"hide banner", "show rect"}));

    // Shown again without a new picture: none.
    Raise(TLUIEvent::UIHide, {engine::Variant(KHUIConfig::GameWinPanel)});
    Show(KHUIConfig::GameWinPanel);
    EXPECT_FALSE(Win().TagImg->Enabled());
}

TEST_F(GameOverPanelsTest, NextLeadsToTheNextLevelAndThePanelGoesAtTheEndOfThatFrame) {
    Play("s1");
    Outcome(true);
    AdCalls();
    Win().NextBtn->onClick.Invoke();
    EXPECT_TRUE(OnScreen(KHUIConfig::GameWinPanel)) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(OnScreen(KHUIConfig::GameWinPanel));
    EXPECT_EQ(ActiveScene(), "s2");
    // Only the presence of the hide is checked, so other ad calls made while the level changes do
    // not matter.
    const auto calls = AdCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "hide rect"), calls.end());

    // s4 is the last level: Next ends the levels and opens the selection on the last level's page.
    DVInstance::SP().XGCurPage = 2; // two levels a page, two pages
    DVInstance::SP().XGPage = 2;
    DVInstance::SP().m_count = 0;
    Play("s4");
    Outcome(true);
    Win().NextBtn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(ActiveScene(), "StageScene");
    EXPECT_EQ(DVInstance::SP().m_count, 1);
    DVInstance::SP().XGCurPage = DVInstance::SP().XGPage = DVInstance::SP().m_count = 0;
}

TEST_F(GameOverPanelsTest, HomeRemembersThePageOfTheLevelAndReplayRestartsIt) {
    struct Case {
        const char* name;
        bool home;
        const char* scene;
    };
    for (const Case c : {Case{"home", true, "StageScene"}, Case{"replay", false, "s2"}}) {
        SCOPED_TRACE(c.name);
        DVInstance::SP().XGCurPage = 1; // one level a page, five pages
        DVInstance::SP().XGPage = 5;
        DVInstance::SP().m_count = 0;
        Play("s2");
        Outcome(false);
        (c.home ? Lose().HomeBtn : Lose().ResetBtn)->onClick.Invoke();
        Frames(2);
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_FALSE(OnScreen(KHUIConfig::GameLosePanel));
        // m_count is zeroed at the top of each round, so 0 after replay means the page was left
        // alone, while 2 after home can only have been written on the way to the selection.
        EXPECT_EQ(DVInstance::SP().m_count, c.home ? 2 : 0);
    }
    DVInstance::SP().XGCurPage = DVInstance::SP().XGPage = DVInstance::SP().m_count = 0;
}

TEST_F(GameOverPanelsTest, TheLosePanelsHintTakesItsAdAwayUntilTheHintCloses) {
    Play("s1");
    Outcome(false);
    Frames(2); // the level, and with it the HUD, is gone a frame after the outcome
    // Drops the calls made while the lose panel opened, so that the declined video below can be
    // checked against an empty list.
    AdCalls();

    // A declined video changes nothing.
    Lose().TipBtn->onClick.Invoke();
    Video(false);
    EXPECT_FALSE(OnScreen(KHUIConfig::TipPanel));
    EXPECT_TRUE(AdCalls().empty());

    Lose().TipBtn->onClick.Invoke();
    Video(true);
    EXPECT_EQ(AdCalls(), std::vector<std::string>{"hide rect"});
    ASSERT_TRUE(OnScreen(KHUIConfig::TipPanel));
    TipPanel& tip = *Ctrl<TipPanelCtrl>(KHUIConfig::TipPanel).View();
    EXPECT_EQ(tip.gameObject().Parent(), &Lose().gameObject()) << "the lose panel adopts the hint";

    tip.CloseView();
    EXPECT_FALSE(OnScreen(KHUIConfig::TipPanel));
    EXPECT_EQ(AdCalls(), std::vector<std::string>{"show rect"});

    // Once the hint is known the button leads to the answer instead; closing that brings the ad back too.
    Lose().TipBtn->onClick.Invoke();
    Video(true);
    ASSERT_TRUE(OnScreen(KHUIConfig::AnswerPanel));
    EXPECT_EQ(AdCalls(), std::vector<std::string>{"hide rect"});
    Ctrl<AnswerPanelCtrl>(KHUIConfig::AnswerPanel).View()->CloseView();
    EXPECT_FALSE(OnScreen(KHUIConfig::AnswerPanel));
    EXPECT_EQ(AdCalls(), std::vector<std::string>{"show rect"});
}

} // namespace
