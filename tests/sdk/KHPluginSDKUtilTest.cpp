/*
 * Tests how the SDK layer starts from its encrypted configurations, and how the game's ad
 * interface is joined to the ads manager. KHPluginSDKUtil::Init reads the configurations under the
 * resource root with the given key, and a service whose configuration is missing or does not
 * decrypt stays off. The second half drives TLAdsToKHAdsAdpater against a recording plugin and
 * compares the exact calls that reach it. Plugins, the analytics adapter, the back key handlers,
 * the resource root and the slot ids are all static state, so both fixtures reset what they touch.
 */
#include "AdsTestSupport.h"

#include "sdk/KHADSManager.h"
#include "sdk/KHAnalysis.h"
#include "sdk/adapters/KHPluginSDKUtil.h"
#include "sdk/adapters/TLAdsToKHAdsAdpater.h"
#include "sdk/plugin/TLPluginSDKDesktop.h"

#include "framework/core/TLDirector.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* kKey = "TestKey-0123456";

class KHPluginSDKUtilTest : public testing::Test {
protected:
    // The static state is cleared before the test as well as after it, so that services left on by
    // another test cannot satisfy or break the checks. The sink is added last and therefore
    // records only what the test itself causes.
    void SetUp() override {
        engine::Resources::SetRoot(std::string(LOCKROOM_FIXTURES_DIR) + "/sdkcfg");
        TLPluginSDKMgr::Reset();
        KHAnalysis::Init(nullptr);
        TLDirector::EscapeButtonMethod.Clear();
        // The line arrives as a string_view, and emplace_back makes a string of its own from it.
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logs_.emplace_back(line); });
    }
    // The sink refers to this fixture, so it is removed first. Messages logged during the resets
    // below then no longer reach logs_.
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        TLDirector::EscapeButtonMethod.Clear();
        KHAnalysis::Init(nullptr);
        TLPluginSDKMgr::Reset();
        engine::Resources::SetRoot("content");
    }
    std::string AllLogs() const {
        std::string all;
        for (const auto& line : logs_)
            all += line + "\n";
        return all;
    }
    int sink_ = 0;
    std::vector<std::string> logs_;
};

} // namespace

TEST_F(KHPluginSDKUtilTest, EachConfigurationSwitchesItsServiceOnOrOff) {
    // Other SDKs: present and readable; analytics: damaged; ads: missing (and no director to wait on).
    KHPluginSDKUtil::Init(kKey);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLPluginSDKDesktop>(TLPluginSDKMgr::System())) << "no Java VM here";
    EXPECT_TRUE(TLPluginSDKMgr::TLOtherSDKPlugin());
    EXPECT_EQ(TLDirector::EscapeButtonMethod.Count(), 1u) << "the back key goes to the native exit";
    EXPECT_FALSE(TLPluginSDKMgr::TLAnalysisPlugin());
    EXPECT_FALSE(KHAnalysis::HasAdapter());
    // ElementsAre demands exactly this one line. The damaged analytics configuration is reported,
    // while the missing ads configuration adds nothing.
    EXPECT_THAT(logs_,
                ElementsAre("TLAnalyticsCfg: does not decrypt with the launcher's key (damaged, or written "
                            "with another key); that service stays off"));
}

TEST_F(KHPluginSDKUtilTest, ReadingAConfigurationNeverLogsItsTextOrTheKey) {
    KHPluginSDKUtil::Init(kKey);
    EXPECT_EQ(KHPluginSDKUtil::ReadConfig(KHPluginSDKUtil::OtherSDKCfg),
              "{\"sdks\":[\"Tap\"],\"secret\":\"other-secret-value\"}");
    EXPECT_EQ(KHPluginSDKUtil::ReadConfig(KHPluginSDKUtil::ADSCfg), std::nullopt);
    // With the wrong key nothing decrypts.
    KHPluginSDKUtil::Init("Another-Key-999");
    EXPECT_FALSE(TLPluginSDKMgr::TLOtherSDKPlugin());
    const std::string logs = AllLogs();
    EXPECT_THAT(logs, HasSubstr("TLOtherSDKCfg: does not decrypt"));
    // The logs cover both Init calls and both reads, so neither key nor the decrypted text may
    // appear in success or in failure.
    for (const char* secret : {"other-secret-value", kKey, "Another-Key-999"})
        EXPECT_EQ(logs.find(secret), std::string::npos) << secret;
}

TEST_F(KHPluginSDKUtilTest, WithoutConfigurationsNothingIsStarted) {
    engine::Resources::SetRoot(std::string(LOCKROOM_FIXTURES_DIR) + "/no-such-folder");
    KHPluginSDKUtil::Init(kKey);
    // The system plugin and the listener do not depend on a configuration and exist even when the
    // folder is missing.
    EXPECT_TRUE(TLPluginSDKMgr::System());
    EXPECT_TRUE(TLPluginSDKMgr::TLPluginListener());
    EXPECT_FALSE(TLPluginSDKMgr::TLOtherSDKPlugin());
    EXPECT_FALSE(TLPluginSDKMgr::TLAnalysisPlugin());
    EXPECT_TRUE(TLDirector::EscapeButtonMethod.Empty())
        << "no native exit without the other-SDK configuration";
    EXPECT_THAT(logs_, IsEmpty()) << "missing resources switch their service off silently";
}

namespace {

class TLAdsToKHAdsAdpaterTest : public ads_test::AdsFixture {
protected:
    void TearDown() override {
        // Init with Chinese as the system language renames the static slot ids, so both the ids
        // and the language have to be restored for the tests that follow.
        KHADSManager::ResetAdsIDs();
        engine::Platform::SetSystemLanguageCode("en");
        AdsFixture::TearDown();
    }
};

} // namespace

TEST_F(TLAdsToKHAdsAdpaterTest, BeforeInitShowsAnswerErrorAndQueriesFalse) {
    TLAdsToKHAdsAdpater adapter;
    EXPECT_EQ(adapter.ShowInterstitial(), ToInt(TLAdsCode::Error));
    EXPECT_EQ(adapter.ShowRewardedVideo(), ToInt(TLAdsCode::Error));
    EXPECT_FALSE(adapter.AdsIsPermission("rewardedvideo"));
    EXPECT_FALSE(adapter.AdsIsReady("rewardedvideo"));
    adapter.ShowBanner("banner");
    // A banner request before Init is ignored and must not start the native ads as a side effect.
    EXPECT_FALSE(system->adsStarted);
}

TEST_F(TLAdsToKHAdsAdpaterTest, InitMakesTheFourUnitsOnceAndForwards) {
    TLAdsToKHAdsAdpater adapter;
    adapter.Init("cfg", 2, false);
    // The repeated Init must do nothing. Take returns the calls of both runs, and the list below
    // holds one Create and one LoadAds for each unit.
    adapter.Init("cfg", 2, false);
    EXPECT_THAT(system->plugin->Take(),
                ElementsAre("Create banner", "LoadAds banner", "Create rect", "LoadAds rect",
                            "Create interstitial", "LoadAds interstitial", "Create rewardedvideo",
                            "LoadAds rewardedvideo"));
    EXPECT_EQ(adapter.ShowInterstitial(), ToInt(TLAdsCode::OK))
        << "no interval: shows whenever one is loaded";
    EXPECT_EQ(adapter.ShowRewardedVideo(), ToInt(TLAdsCode::OK));
    adapter.ShowBanner("rect", {10, 20}, nullptr);
    adapter.HideBanner("banner");
    EXPECT_TRUE(adapter.AdsIsPermission("rewardedvideo"));
    // The banner is shown first and moved after that. Its y is turned over on the way to the
    // plugin: 20 becomes 1280 - 20 = 1260 on a screen 1280 high.
    EXPECT_THAT(system->plugin->Take(),
                ElementsAre("ShowAds interstitial", "ShowAds rewardedvideo", "ShowAds rect",
                            "ForceUpdatePosition rect 10 1260", "HideAds banner"));
}

TEST_F(TLAdsToKHAdsAdpaterTest, ChineseDesktopAdsGetTheirOwnSlotNames) {
    engine::Platform::SetSystemLanguageCode("zh-CN");
    TLAdsToKHAdsAdpater adapter;
    adapter.Init("cfg", 1, true);
    // The adapter changes the shared ids themselves, so callers that use KHADSManager::BannerAdsID
    // follow along, while a hard-coded "banner" no longer matches a unit.
    EXPECT_EQ(KHADSManager::BannerAdsID, "banner-zh");
    EXPECT_EQ(KHADSManager::RewardedvideoAdsID, "rewardedvideo-zh");
    EXPECT_EQ(TLAdsManager::SP().ShowAds("banner"), TLAdsCode::Null) << "the plain id finds no unit";
    EXPECT_EQ(adapter.ShowRewardedVideo(), ToInt(TLAdsCode::OK));
    EXPECT_THAT(system->plugin->Take().back(), "ShowAds rewardedvideo-zh");
}
