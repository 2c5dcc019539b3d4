/*
 * Checks the ads code from the hint button's request down to the Java calls it makes, and back up
 * from the SDK's callbacks to the game's handler. A test starts an action, lets the Java double
 * report through AdCallback, and runs Frame, after which the results are delivered. What went to
 * Java is compared as text from TakeCalls, what came back as the values in granted_. The managers
 * are process-wide, so SetUp and TearDown both reset them.
 */
#include "jni/JniTest.h"

#include "sdk/AdsUtils.h"
#include "sdk/KHADSManager.h"
#include "sdk/SdkTypes.h"
#include "sdk/adapters/TLAdsToKHAdsAdpater.h"
#include "sdk/ads/Loom.h"
#include "sdk/ads/TLAdsManager.h"
#include "sdk/android/TLPluginSDKAndroid.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "framework/core/TLEventManager.h"
#include "framework/core/TLSchedule.h"

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kRemote = "com.tellar.tlpluginsdk.TLPluginSDKRemote";

// The rewarded-video flow of a hint button, on a phone: the game-side adapter over the ads
// manager over the plugin SDK's Java wrapper, and the SDK's callbacks coming back on its threads.
class AdsOverJavaTest : public JniTest {
protected:
    void SetUp() override {
        JniTest::SetUp();
        engine::RegisterEngineTypes();
        RegisterSdkTypes();
        engine::Platform::SetSystemLanguageCode("en");
        world_ = std::make_unique<engine::World>();
        // The managers are members of this fixture, so TearDown has to clear these pointers before
        // the members are destroyed.
        TLEventManager::SP = &events_;
        TLSchedule::SP = &schedule_;
        Loom::Clear();
        TLPluginSDKMgr::Reset();
        TLAdsManager::SP().Restart();
        AdsUtils::SP().Reset();
        // The plugin goes in before the adapter is initialised, because the adapter's ads calls
        // end up in it.
        ASSERT_TRUE(TLPluginSDKMgr::Init(std::make_shared<TLPluginSDKAndroid>()));
        adapter_ = std::make_shared<TLAdsToKHAdsAdpater>();
        adapter_->Init("ads-config", 0.5f, false);
        KHADSManager::Init(adapter_);
        // Drops the calls made during set-up, so that each test compares just its own.
        TakeCalls();
    }
    void TearDown() override {
        // The game side lets go of the adapter first, then the layers below are reset, and the
        // world goes after them.
        KHADSManager::Init(nullptr);
        AdsUtils::SP().Reset();
        TLAdsManager::SP().Restart();
        TLPluginSDKMgr::Reset();
        Loom::Clear();
        world_.reset();
        TLSchedule::SP = nullptr;
        TLEventManager::SP = nullptr;
        JniTest::TearDown();
    }

    // The signature stands for three strings, a float and a boolean, in the order of the values
    // passed. With ownThread set, the Java side reports from a thread of its own.
    static void AdCallback(const char* method, const char* id, const char* text, bool ownThread) {
        Class(kRemote).CallStaticVoid("adCallback",
                                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FZ)V",
                                      {method, id, text, 1.0f, ownThread});
    }
    // Steps the world, the timers and the event queue together, since the last two belong to the
    // fixture. A report from Java becomes visible to the test after this.
    void Frame() {
        world_->Frame(1.0f / 60);
        schedule_.Update(1.0f / 60);
        events_.Update();
    }
    // Stores what the handler is told. A call without arguments counts as false, so an entry in
    // granted_ shows that the handler ran, whatever the answer was.
    TLEventHandler Recorder() {
        return [this](const std::string&, TLEventArgs args) {
            granted_.push_back(!args.empty() && args[0].AsBool());
        };
    }

    std::unique_ptr<engine::World> world_;
    TLEventManager events_;
    TLSchedule schedule_;
    std::shared_ptr<TLAdsToKHAdsAdpater> adapter_;
    std::vector<bool> granted_;
};

} // namespace

TEST_F(AdsOverJavaTest, AWatchedVideoGrantsTheHintOnTheMainThread) {
    AdsUtils::SP().ShowRewardedVideo(Recorder());
    // An exact transcript: permission and readiness are each asked twice before the single
    // ShowAds, so an added or dropped question fails here.
    EXPECT_EQ(TakeCalls(), "ads.IsPermission(\"rewardedvideo\")\nads.AdsIsReady(\"rewardedvideo\")\n"
                           "ads.IsPermission(\"rewardedvideo\")\nads.AdsIsReady(\"rewardedvideo\")\n"
                           "ads.ShowAds(\"rewardedvideo\")");
    AdCallback("onAdStarted", "rewardedvideo", nullptr, true);
    AdCallback("onAdRewarded", "rewardedvideo", "complete", true);
    AdCallback("onAdClosed", "rewardedvideo", nullptr, true);
    EXPECT_TRUE(granted_.empty()) << "the SDK's threads only queue";
    Frame();
    EXPECT_THAT(granted_, ElementsAre(true));
    EXPECT_EQ(TakeCalls(), "ads.LoadAds(\"rewardedvideo\")") << "the next video is loaded after the close";
}

TEST_F(AdsOverJavaTest, AVideoClosedEarlyGrantsNothing) {
    AdsUtils::SP().ShowRewardedVideo(Recorder());
    // The text "skip" in place of "complete" makes the difference. The handler is still called,
    // with false, so the caller is not left waiting.
    AdCallback("onAdRewarded", "rewardedvideo", "skip", true);
    Frame();
    EXPECT_THAT(granted_, ElementsAre(false));
}

TEST_F(AdsOverJavaTest, AVideoThatMayNotPlayShowsTheNativeDialog) {
    Class(kRemote).CallStaticVoid("setPermission", "(Z)V", {false});
    AdsUtils::SP().ShowRewardedVideo(Recorder());
    // The dialog appears within the request itself, with no frame run, and the handler has not
    // been called.
    EXPECT_THAT(TakeCalls(), HasSubstr("dialog.TLShowDialogClose(\"\", \"No Permission!\", \"close\")"));
    EXPECT_TRUE(granted_.empty());
}

TEST_F(AdsOverJavaTest, FailedLoadsFromTheSdkRetryAndBannersFollowTheInterstitial) {
    AdCallback("onAdFailedToLoad", "banner", "no fill", true);
    Frame();
    EXPECT_TRUE(TLAdsManager::SP().Find("banner")->IsFailed());
    // 45 * 60 = 2700 steps of a sixtieth make 45 seconds. Only the timers advance, and the single
    // LoadAds shows one retry in that time.
    for (int i = 0; i < 45 * 60; ++i)
        schedule_.Update(1.0f / 60);
    EXPECT_EQ(TakeCalls(), "ads.LoadAds(\"banner\")");

    KHADSManager::ShowBanner(KHADSManager::BannerAdsID);
    AdCallback("onAdOpened", "interstitial", nullptr, false);
    Frame();
    AdCallback("onAdClosed", "interstitial", nullptr, false);
    Frame();
    // ShowBanner gives the first ShowAds, the opening interstitial hides the banner, and its close
    // shows the banner again and loads the next interstitial.
    EXPECT_EQ(TakeCalls(), "ads.ShowAds(\"banner\")\nads.HideAds(\"banner\")\nads.ShowAds(\"banner\")\n"
                           "ads.LoadAds(\"interstitial\")");
}
