/*
 * Tests TLAdsManager with its banner, interstitial and rewarded video units against a recording
 * plugin. Requests go from the manager through the unit with that id to the plugin, whose calls
 * are read and cleared with Take. Native callbacks go the other way: they are queued and take
 * effect only when Frame runs them on the main thread, so the tests call Frame before they check a
 * result. Time-based behaviour, such as retries and show intervals, is driven by Elapse. The event
 * bus links units to each other and tells the manager when ads are removed.
 */
#include "AdsTestSupport.h"

#include "sdk/ads/TLBannerUnit.h"
#include "sdk/ads/TLInterstitialUnit.h"
#include "sdk/ads/TLRewardedvideoUnit.h"

#include "engine/platform/Screen.h"

#include <gmock/gmock.h>

#include <thread>

using ads_test::AdsFixture;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TLAdsManagerTest : public AdsFixture {
protected:
    // Made once the event bus exists: a banner subscribes to the interstitial's events when made.
    void SetUp() override {
        AdsFixture::SetUp();
        banner = std::make_shared<TLBannerUnit>("banner");
        interstitial = std::make_shared<TLInterstitialUnit>("interstitial");
        video = std::make_shared<TLRewardedvideoUnit>("rewardedvideo");
    }
    void TearDown() override {
        // The fixture lets go of its units before the base class tears down, since a banner has
        // subscriptions on the event bus.
        banner.reset();
        interstitial.reset();
        video.reset();
        AdsFixture::TearDown();
    }

    std::shared_ptr<TLBannerUnit> banner;
    std::shared_ptr<TLInterstitialUnit> interstitial;
    std::shared_ptr<TLRewardedvideoUnit> video;

    TLAdsManager& Manager() { return TLAdsManager::SP(); }
    // Starts the manager with all three units and discards the Create and LoadAds calls this
    // causes, so that a test sees only the calls it makes itself.
    void InitAll() {
        Manager().Init({banner, interstitial, video}, "ads-config", 0.5f);
        system->plugin->Take();
    }
    void RemoveAds() { events.ExecuteEvent(TLAdsManager::RemoveADS); }
    // Results of the rewarded video as the event bus delivered them.
    void ListenForRewards() {
        events.AddEvent(
            TLAdsManager::RewardedVideoOverADS,
            [this](const std::string&, TLEventArgs args) {
                // An event without arguments counts as no reward.
                rewards.push_back(!args.empty() && args[0].AsBool());
            },
            &listener);
    }
    std::vector<bool> rewards;
    TLIdentity listener;
};

} // namespace

TEST_F(TLAdsManagerTest, InitStartsTheNativeAdsCreatesAndLoadsEachUnitAndListens) {
    // The fourth unit repeats the id "banner". Ids must be unique: the first unit keeps the place,
    // and the second is neither created nor loaded.
    Manager().Init({banner, interstitial, video, std::make_shared<TLBannerUnit>("banner")}, "ads-config",
                   0.5f);
    EXPECT_TRUE(system->adsStarted);
    EXPECT_EQ(system->adsConfig, "ads-config");
    EXPECT_EQ(system->scaleFactor, 0.5f);
    EXPECT_EQ(TLPluginSDKMgr::ADSListener(), &Manager());
    EXPECT_THAT(system->plugin->Take(),
                ElementsAre("Create banner", "LoadAds banner", "Create interstitial", "LoadAds interstitial",
                            "Create rewardedvideo", "LoadAds rewardedvideo"))
        << "the second \"banner\" is refused";
    EXPECT_EQ(Manager().UnitCount(), 3u);
}

TEST_F(TLAdsManagerTest, RequestsForUnknownIdsAnswerNullOrNothing) {
    InitAll();
    EXPECT_EQ(Manager().ShowAds("nope"), TLAdsCode::Null);
    EXPECT_EQ(Manager().ShowAds("nope", {1, 2}, nullptr), TLAdsCode::Null);
    Manager().HideAds("nope");
    Manager().ForceUpdatePosition("nope", 1, 2);
    EXPECT_FALSE(Manager().IsShow("nope"));
    EXPECT_FALSE(Manager().AdsIsReady("nope"));
    EXPECT_FALSE(Manager().AdsIsPermission("nope"));
    // A callback for an unknown id is still queued, so Frame has to run before the check means
    // anything.
    Manager().onAdLoaded("nope");
    Frame();
    EXPECT_THAT(system->plugin->Take(), IsEmpty());
}

TEST_F(TLAdsManagerTest, ABannerShowsThenMovesToItsScreenPoint) {
    InitAll();
    engine::Screen::SetSize(1080, 1920);
    // None is not a failure here. A banner answers None even when it is shown, as the plugin calls
    // below prove.
    EXPECT_EQ(Manager().ShowAds("banner", {100.7f, 300.2f}, nullptr), TLAdsCode::None);
    // The y axis is flipped and the fractions are cut off: x 100.7 becomes 100, and y becomes 1920
    // - 300.2 = 1619.8, then 1619. Rounding would give 101 and 1620.
    EXPECT_THAT(system->plugin->Take(), ElementsAre("ShowAds banner", "ForceUpdatePosition banner 100 1619"));
    EXPECT_TRUE(Manager().IsShow("banner"));
    // The screen size is global, so the usual 720 by 1280 is put back for later tests, whose
    // positions depend on the height.
    engine::Screen::SetSize(720, 1280);
}

TEST_F(TLAdsManagerTest, BannersStepAsideWhileAnInterstitialIsOpen) {
    InitAll();
    Manager().onAdOpened("interstitial");
    Frame();
    EXPECT_THAT(system->pauses, ElementsAre(true));
    // The request is remembered instead of dropped. Closing the interstitial then shows the banner
    // and loads the next interstitial, in that order.
    Manager().ShowAds("banner");
    EXPECT_THAT(system->plugin->Take(), IsEmpty()) << "not shown while the interstitial is open";
    Manager().onAdClosed("interstitial");
    Frame();
    EXPECT_THAT(system->plugin->Take(), ElementsAre("ShowAds banner", "LoadAds interstitial"));
    EXPECT_THAT(system->pauses, ElementsAre(true, false));

    // Hidden while open: it stays hidden afterwards.
    Manager().onAdOpened("interstitial");
    Frame();
    EXPECT_THAT(system->plugin->Take(), ElementsAre("HideAds banner"));
    // HideAds reaches the plugin although the banner is already out of sight, and it also cancels
    // the wish to come back. That is why no "ShowAds banner" follows the close.
    Manager().HideAds("banner");
    Manager().onAdClosed("interstitial");
    Frame();
    EXPECT_THAT(system->plugin->Take(), ElementsAre("HideAds banner", "LoadAds interstitial"));
}

TEST_F(TLAdsManagerTest, FailedLoadsRetryOnOneTimerUntilALoadSucceeds) {
    InitAll();
    // The failures come at about 0, 10 and 20 s, and the loop ends at 30 s. The next 35 s lead to
    // 65 s, which is 45 s after the last failure. Separate timers would have fired at 45, 55 and
    // 65 s and given three loads instead of one, so each failure must restart the same timer.
    for (int failure = 0; failure < 3; ++failure) {
        Manager().onAdFailedToLoad("banner", "no fill");
        Frame();
        Elapse(10);
    }
    EXPECT_TRUE(banner->IsFailed());
    EXPECT_THAT(system->plugin->Take(), IsEmpty());
    Elapse(35); // 45 s after the latest failure
    EXPECT_THAT(system->plugin->Take(), ElementsAre("LoadAds banner"));
    Elapse(45);
    EXPECT_THAT(system->plugin->Take(), ElementsAre("LoadAds banner")) << "and again every 45 s";
    Manager().onAdLoaded("banner");
    Frame();
    // 100 s would be enough for two more retries, so the silence shows that the successful load
    // stopped the timer.
    Elapse(100);
    EXPECT_FALSE(banner->IsFailed());
    EXPECT_THAT(system->plugin->Take(), IsEmpty());
}

TEST_F(TLAdsManagerTest, AnInterstitialWithAnIntervalShowsOnlyOnceItHasElapsed) {
    auto timed = std::make_shared<TLInterstitialUnit>("interstitial");
    // Not automatic, with an interval of 30 s. The interval also applies to the first show: a
    // request right after Init answers None.
    timed->Init(false, 30);
    Manager().Init({timed}, "", 1);
    system->plugin->Take();
    EXPECT_EQ(Manager().ShowAds("interstitial"), TLAdsCode::None);
    Elapse(29);
    EXPECT_EQ(Manager().ShowAds("interstitial"), TLAdsCode::None);
    EXPECT_THAT(system->plugin->Take(), IsEmpty());
    Elapse(1);
    system->plugin->ready = false;
    // The answers differ by cause: None means that the interval has not passed, NoReady that it
    // has but the plugin has no ad. Only a show that succeeds starts the interval again.
    EXPECT_EQ(Manager().ShowAds("interstitial"), TLAdsCode::NoReady);
    system->plugin->ready = true;
    EXPECT_EQ(Manager().ShowAds("interstitial"), TLAdsCode::OK)
        << "a refused show leaves the next one allowed";
    EXPECT_THAT(system->plugin->Take(), ElementsAre("ShowAds interstitial"));
    EXPECT_EQ(Manager().ShowAds("interstitial"), TLAdsCode::None) << "the interval starts again";
    Elapse(30);
    EXPECT_EQ(Manager().ShowAds("interstitial"), TLAdsCode::OK);
}

TEST_F(TLAdsManagerTest, AnAutomaticInterstitialShowsItselfAndIgnoresRequests) {
    auto automatic = std::make_shared<TLInterstitialUnit>("interstitial");
    // Automatic, with an interval of 10 s. When the time is up but no ad is ready, the clock stays
    // full and does not start over, so the unit need not wait another 10 s.
    automatic->Init(true, 10);
    Manager().Init({automatic}, "", 1);
    system->plugin->Take();
    system->plugin->ready = false;
    Elapse(10);
    EXPECT_THAT(system->plugin->Take(), IsEmpty());
    system->plugin->ready = true;
    schedule.Update(0.5f); // the clock is full: the next frame tries again
    EXPECT_THAT(system->plugin->Take(), ElementsAre("ShowAds interstitial"));
    EXPECT_EQ(Manager().ShowAds("interstitial"), TLAdsCode::None);
    EXPECT_THAT(system->plugin->Take(), IsEmpty());
}

TEST_F(TLAdsManagerTest, TheRewardedVideoNeedsPermissionAndAReadyAd) {
    InitAll();
    system->plugin->permitted = false;
    EXPECT_EQ(Manager().ShowAds("rewardedvideo"), TLAdsCode::NoPermission);
    system->plugin->permitted = true;
    system->plugin->ready = false;
    EXPECT_EQ(Manager().ShowAds("rewardedvideo"), TLAdsCode::NoReady);
    system->plugin->ready = true;
    EXPECT_EQ(Manager().ShowAds("rewardedvideo"), TLAdsCode::OK);
    // IsShow stays false for the rewarded video, even straight after a show that answered OK.
    EXPECT_FALSE(Manager().IsShow("rewardedvideo"));
    // Both callbacks wait in the queue and run in order within one Frame. The start pauses the
    // game, and the close resumes it and loads the next video.
    Manager().onAdStarted("rewardedvideo");
    Manager().onAdClosed("rewardedvideo");
    Frame();
    EXPECT_THAT(system->pauses, ElementsAre(true, false));
    EXPECT_THAT(system->plugin->Take(), ElementsAre("ShowAds rewardedvideo", "LoadAds rewardedvideo"));
}

TEST_F(TLAdsManagerTest, ARewardFromAnyThreadBecomesTheVideoResultOnTheMainThread) {
    InitAll();
    ListenForRewards();
    // The join guarantees that all three callbacks are queued before the checks, so the pending
    // count does not depend on timing.
    std::thread([this] {
        Manager().onAdRewarded("rewardedvideo", "complete", 1);
        Manager().onAdRewarded("rewardedvideo", "skip", 1);
        Manager().onAdRewarded("unknown", "complete", 1);
    }).join();
    EXPECT_THAT(rewards, IsEmpty()) << "not at once";
    EXPECT_EQ(Loom::PendingCount(), 3u);
    Frame();
    // "complete" gives true and "skip" gives false. The callback for the unknown id was queued as
    // well, but it produces no result, so three pending entries lead to two rewards.
    EXPECT_THAT(rewards, ElementsAre(true, false));
}

TEST_F(TLAdsManagerTest, RemovingAdsKeepsOnlyTheRewardedVideo) {
    InitAll();
    Manager().ShowAds("banner");
    banner.reset(); // the manager's table holds the last reference
    interstitial.reset();
    system->plugin->Take();
    RemoveAds();
    EXPECT_THAT(system->plugin->Take(), ElementsAre("Destory banner", "Destory interstitial"));
    EXPECT_EQ(Manager().UnitCount(), 1u);
    EXPECT_EQ(Manager().ShowAds("banner"), TLAdsCode::Null);
    EXPECT_EQ(Manager().ShowAds("rewardedvideo"), TLAdsCode::OK);
    // The dropped banner took its subscriptions with it: it hears no interstitial any more.
    events.ExecuteEvent(TLAdsManager::InterstitialOpened);
    events.ExecuteEvent(TLAdsManager::InterstitialClosed);
    EXPECT_THAT(system->plugin->Take(), ElementsAre("ShowAds rewardedvideo"));
}

TEST_F(TLAdsManagerTest, AfterRemoveAdsArrivedEarlyOnlyTheRewardedVideoIsMade) {
    // The manager has to hear this event before its own Init and remember it. Init then skips the
    // banner and the interstitial instead of creating them first and removing them later.
    RemoveAds();
    InitAll();
    EXPECT_TRUE(Manager().AdsRemoved());
    EXPECT_EQ(Manager().UnitCount(), 1u);
    EXPECT_TRUE(Manager().Find("rewardedvideo"));
}

TEST_F(TLAdsManagerTest, UnitsBeforeTheAdsLayerIsUpDoNothing) {
    // No InitADS yet: the units find no plugin.
    banner->Create();
    banner->Load();
    // Without a plugin the answers still depend on the kind of unit: the banner gives None, and
    // the video gives NoPermission.
    EXPECT_EQ(banner->ShowAds(), TLAdsCode::None);
    EXPECT_FALSE(banner->AdsIsReady());
    EXPECT_EQ(video->ShowAds(), TLAdsCode::NoPermission);
    EXPECT_THAT(system->plugin->Take(), IsEmpty());
}
