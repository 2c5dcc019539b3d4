/*
 * Tests the HUD of a running level: the stage arrows and the box around them, the hint and menu
 * buttons, the level number and the layer for dragged items. Input goes in as raised events or
 * invoked onClick handlers. Results are read from the view, from the entries list, where events
 * appear as text such as "event ChangeStage [1]", and from the problems_ list of warnings. The
 * view is fetched anew through View() because entering a level or destroying the HUD can replace
 * it.
 */
#include "../inventory/BagFixture.h"

#include "game/core/DVInstance.h"

#include "sdk/AdsUtils.h"
#include "sdk/IADSAdapter.h"
#include "sdk/KHADSManager.h"
#include "sdk/TLAdsCode.h"

#include "framework/core/KHHelpUtils.h"
#include "framework/ui/TLButtonScale.h"

#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace bag_test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// A video service that always has a video and ends it with the reward given or withheld.
class VideoAds : public IADSAdapter {
public:
    // Read each time a video is shown, so a test can change it between two clicks to have the next
    // video end without the reward.
    bool grant = true;
    int shown = 0;

    void ShowBanner(const std::string&) override {}
    void ShowBanner(const std::string&, engine::Vec2, engine::Camera*) override {}
    void HideBanner(const std::string&) override {}
    void ForceUpdatePosition(const std::string&, std::int32_t, std::int32_t) override {}
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    std::int32_t ShowInterstitial() override { return 0; }
    std::int32_t ShowRewardedVideo() override {
        ++shown;
        const std::array<engine::Variant, 1> result{engine::Variant(grant)};
        // The video ends before this method returns. A click that shows a video therefore has its
        // result at once, and the tests need no frame in between.
        TLEventManager::SP->ExecuteEvent(KHADSManager::RewardedVideoOver_ADS, result);
        return 0;
    }
    bool AdsIsPermission(const std::string&) override { return true; }
    bool AdsIsReady(const std::string&) override { return true; }
};

class GameUICtrlTest : public BagFixture {
protected:
    GameUI& View() { return *Hud().View(); }
    // Invokes onClick directly, without a pointer event, so it says nothing about whether a finger
    // could press the button. The touch ban test reads Enabled() for that.
    static void Click(engine::Ref<TLButtonScale>& button) { button->onClick.Invoke(); }
    bool Shown(engine::Ref<TLButtonScale>& button) { return button->gameObject().ActiveSelf(); }
    bool BoxShown() { return View().StageBtnBox->ActiveSelf(); }
    // Passing false adds the reason named by the mask and passing true withdraws it. True alone
    // does not promise that the box appears, since another reason may still hold.
    void Hide(bool visible, std::int32_t mask) {
        Raise("KHUI_GameUI_VisbleStageBtnBox", {engine::Variant(visible), engine::Variant(mask)});
    }
    void EnterLevel(const std::string& id) {
        LevelManager::SP().CreateLevel(id);
        Frames(2);
    }
};

TEST_F(GameUICtrlTest, StageButtonModesShowTheArrowsThatLeadSomewhere) {
    struct Case {
        std::int32_t mode;
        bool previous, next;
    };
    // Mode 0 shows only the next arrow, 1 shows both and 2 only the previous one; the other values
    // tried, -1 and 7, show neither. The rounds share one HUD, so -1 also checks that the previous
    // arrow left on by mode 2 is switched off.
    const Case cases[] = {
        {0, false, true}, {1, true, true}, {2, true, false}, {-1, false, false}, {7, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Raise("KHUI_GameUI_UpdateStageBtn", {engine::Variant(c.mode)});
        EXPECT_EQ(Shown(View().PreStageBtn), c.previous);
        EXPECT_EQ(Shown(View().NextStageBtn), c.next);
    }
}

TEST_F(GameUICtrlTest, TheArrowBoxReturnsOnlyWhenEveryReasonToHideItIsWithdrawn) {
    EXPECT_TRUE(BoxShown());
    // Camera and Switch are both given as reasons, then Switch is withdrawn. Camera alone is left,
    // which is why the box stays hidden and VisbleTag equals the camera mask.
    Hide(false, KHHelpUtils::StageVisbleBox_Camera_Mask);
    Hide(false, KHHelpUtils::StageVisbleBox_Switch_Mask);
    Hide(true, KHHelpUtils::StageVisbleBox_Switch_Mask);
    EXPECT_FALSE(BoxShown()) << "the camera still hides it";
    EXPECT_EQ(Hud().VisbleTag(), KHHelpUtils::StageVisbleBox_Camera_Mask);
    Hide(true, KHHelpUtils::StageVisbleBox_Camera_Mask);
    EXPECT_TRUE(BoxShown());
}

TEST_F(GameUICtrlTest, TheArrowsHideTheBoxAtOnceAndAskForTheNeighbouringStage) {
    Raise("KHUI_GameUI_UpdateStageBtn", {engine::Variant(1)});
    Click(View().NextStageBtn);
    // No frame runs after the click, so the box has to be hidden by the click itself and not by
    // the stage change that follows.
    EXPECT_FALSE(BoxShown());
    // The argument is a step from the current stage, 1 forward and -1 back, not a stage number.
    EXPECT_THAT(entries, Contains("event ChangeStage [1]"));
    Hide(true, KHHelpUtils::StageVisbleBox_Switch_Mask); // the transition has ended
    EXPECT_TRUE(BoxShown());
    Click(View().PreStageBtn);
    EXPECT_FALSE(BoxShown());
    EXPECT_THAT(entries, Contains("event ChangeStage [-1]"));
}

TEST_F(GameUICtrlTest, ATouchBanLeavesTheArrowsInSightButDeaf) {
    Raise("KHUI_GameUI_UpdateStageBtn", {engine::Variant(1)});
    // The flag says whether touches are allowed: false starts the ban and true lifts it. The ban
    // has to work through Enabled(), because whether an arrow is in sight is decided by the stage
    // button mode.
    Raise("GameTouchBan", {engine::Variant(false)});
    EXPECT_TRUE(Shown(View().NextStageBtn));
    EXPECT_FALSE(View().NextStageBtn->Enabled());
    EXPECT_FALSE(View().PreStageBtn->Enabled());
    EXPECT_TRUE(View().TipBtn->Enabled()) << "the hint and menu buttons are not banned";
    Raise("GameTouchBan", {engine::Variant(true)});
    EXPECT_TRUE(View().NextStageBtn->Enabled());
    EXPECT_TRUE(View().PreStageBtn->Enabled());
}

TEST_F(GameUICtrlTest, TheHintButtonLightsUpOnceTheLevelHasAHint) {
    engine::Image& look = *View().TipBtn->gameObject().GetComponent<engine::Image>();
    EXPECT_NE(look.sprite.Get(), View().TipLight.Get());
    // Recording the hint must change the picture at once; no frame is run before the check.
    KHUserDataManager::SP().ChangeLevelDataTip("s1");
    EXPECT_EQ(look.sprite.Get(), View().TipLight.Get());

    KHUserDataManager::SP().ChangeLevelDataType("s1"); // passed: s24 opens
    // Passing s1 opens s24 first, and then its answer is recorded. The assert stops the test if
    // that did not take, since the light checked below would then prove nothing about answers.
    KHUserDataManager::SP().ChangeLevelDataAnswer("s24");
    ASSERT_TRUE(KHUserDataManager::SP().GetLevelData("s24")->IsAnswer);
    EnterLevel("s24");
    // Looked up again, because the image taken above belongs to the HUD as it was in s1.
    engine::Image& next = *View().TipBtn->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(next.sprite.Get(), View().TipLight.Get()) << "an answer lights it from the start";
}

TEST_F(GameUICtrlTest, TheHintButtonOpensTheHintPanelForEachVideoWatchedToTheEnd) {
    const auto ads = std::make_shared<VideoAds>();
    KHADSManager::Init(ads);
    AdsUtils::SP().Reset();
    Click(View().TipBtn);
    Click(View().TipBtn);
    ads->grant = false;
    Click(View().TipBtn);
    // Takes this test's video service out again so that later tests do not end up with it.
    KHADSManager::Init(nullptr);
    AdsUtils::SP().Reset();
    // Each of the three clicks plays a video, but they end with granted, granted and withheld, so
    // the hint panel is asked for only twice.
    EXPECT_EQ(ads->shown, 3);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "event TLUIShow [8]"), 2)
        << "TipPanel, once per reward";

    Click(View().MenuBtn);
    EXPECT_THAT(entries, Contains("event TLUIShow [7]")) << "SetUpPanel";
}

TEST_F(GameUICtrlTest, TheNextArrowOnLevel24SetsItsGuideFlagOnlyOnceItsFlagIsSet) {
    EnterLevel("s24");
    struct Case {
        bool flag, guideBefore, guideAfter;
    };
    // Both flags are set afresh in each round. With IsL24Bool false the guide flag stays false,
    // with it true the flag is set, and a flag that is already set stays so.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, true}}) {
        DVInstance::SP().IsL24Bool = c.flag;
        DVInstance::SP().L24Guide = c.guideBefore;
        Click(View().NextStageBtn);
        EXPECT_EQ(DVInstance::SP().L24Guide, c.guideAfter);
        Click(View().PreStageBtn);
        EXPECT_EQ(DVInstance::SP().L24Guide, c.guideAfter) << "nothing on the way back";
    }
    // Assigning a default object resets all of the shared state at once, not just the two flags
    // used here.
    DVInstance::SP() = DVInstance();
}

TEST_F(GameUICtrlTest, TheLevelNumberIsItsOrderPlusOne) {
    // Goes through View() on each call, so after EnterLevel it reads the new level's HUD and not a
    // text found earlier.
    auto levelText = [this] {
        return View()
            .gameObject()
            .FindChild("TopBar/LevelPlate/LevelTxt")
            ->GetComponent<engine::Text>()
            ->text;
    };
    EXPECT_EQ(levelText(), "1");
    EnterLevel("s24");
    // Levels are ordered from zero, so s24 has order 23 and shows 23 + 1 = 24.
    EXPECT_EQ(levelText(), "24");
}

TEST_F(GameUICtrlTest, TheHudIsTheDragLayerWhileItExists) {
    EXPECT_EQ(KHHelpUtils::ItemDragLayer.Get(), &View().transform());
    // The reference must be empty right after the destroy event, or a drag would still be given
    // the layer of a HUD that is gone.
    Raise("TLUIDestory", {engine::Variant(KHUIConfig::GameUI)});
    EXPECT_FALSE(KHHelpUtils::ItemDragLayer);
}

TEST_F(GameUICtrlTest, TemplatesMissingFieldsWarnAndTheLevelPlaysOn) {
    Raise("TLUIDestory", {engine::Variant(KHUIConfig::GameUI)});
    Frames(1);
    // The HUD is destroyed before its controller is replaced. The new controllers take the same
    // ids, so the events raised below reach views built from the bare templates.
    TLUIMananger::SP().RemoveUICtrl(KHUIConfig::GameUI);
    TLUIMananger::SP().RemoveUICtrl(KHUIConfig::BagItemPanel);
    TLUIMananger::SP().RegisterUICtrl(
        KHUIConfig::GameUI, std::make_shared<GameUICtrl>(TLUIVo{KHUIConfig::GameUI, "Templates/BareGameUI"}));
    TLUIMananger::SP().RegisterUICtrl(
        KHUIConfig::BagItemPanel,
        std::make_shared<BagItemPanelCtrl>(TLUIVo{KHUIConfig::BagItemPanel, "Templates/BareBagItemPanel"}));
    problems_.clear();
    Raise("TLUIShow", {engine::Variant(KHUIConfig::GameUI)});
    for (const char* field : {"TipBtn", "StageBtnBox", "PreStageBtn", "NextStageBtn", "TipLight"})
        EXPECT_THAT(problems_, Contains(HasSubstr("Templates/BareGameUI: the HUD's view has no '" +
                                                  std::string(field))));
    // The bare HUD does have this button, so a warning about it would be a false one.
    EXPECT_THAT(problems_, Not(Contains(HasSubstr("'MenuBtn'"))));
    EXPECT_THAT(problems_, Contains(HasSubstr("(BagPanel) has no 'ScrollView'")));

    // Every event the HUD and the bag hear still works, minus what the template lacks.
    problems_.clear();
    Raise("KHUI_GameUI_UpdateStageBtn", {engine::Variant(1)});
    Hide(false, 1);
    Raise("GameTouchBan", {engine::Variant(false)});
    KHUserDataManager::SP().ChangeLevelDataTip("s1");
    Raise("PickUpItem", {engine::Variant(1001)});
    Frames(2);
    EXPECT_THAT(problems_,
                Contains(HasSubstr("Templates/BareBagItemPanel: the close-up's view has no 'okBtn'")));
    EXPECT_EQ(Bag().ItemCount(), 0u) << "there is nowhere to show it, and nothing breaks";
    EXPECT_FALSE(CloseUp().IsShow()) << "a close-up nobody can confirm confirms itself";
}

} // namespace
} // namespace bag_test
