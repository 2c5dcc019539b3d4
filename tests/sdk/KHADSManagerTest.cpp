/*
 * Tests KHADSManager, which the game calls through static functions, and the AdsDebug adapter.
 * Init puts an adapter behind those functions, and each request is then passed on with its
 * arguments, while the adapter's answer comes back unchanged. With no adapter set, requests are
 * dropped and the answers are 0 or false. The adapter and the slot ids are static and outlive a
 * test, so the fixture puts them back after each one. AdsDebug is tested without the manager, on
 * an event bus that the test installs and removes itself.
 */
#include "sdk/KHADSManager.h"
#include "sdk/AdsDebug.h"
#include "sdk/TLAdsCode.h"

#include "framework/core/TLEventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes each call as one line and answers with fixed values.
class RecordingAdapter : public IADSAdapter {
public:
    std::vector<std::string> calls;
    // The two shows answer with different codes, so a manager that mixed up the interstitial and
    // the rewarded video would fail the forwarding test.
    std::int32_t interstitial = ToInt(TLAdsCode::NoReady);
    std::int32_t rewarded = ToInt(TLAdsCode::NoPermission);
    bool answer = true;

    void ShowBanner(const std::string& id) override { calls.push_back("ShowBanner " + id); }
    void ShowBanner(const std::string& id, engine::Vec2 pos, engine::Camera* camera) override {
        // The casts drop the fraction and keep the text short: a position of {12, 34} is recorded
        // as "12,34". The camera is noted only as present or absent.
        calls.push_back("ShowBanner " + id + " at " + std::to_string(static_cast<int>(pos.x)) + "," +
                        std::to_string(static_cast<int>(pos.y)) + (camera ? " camera" : " no camera"));
    }
    void HideBanner(const std::string& id) override { calls.push_back("HideBanner " + id); }
    void ForceUpdatePosition(const std::string& id, std::int32_t x, std::int32_t y) override {
        calls.push_back("ForceUpdatePosition " + id + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void PreLoadInterstitial() override { calls.push_back("PreLoadInterstitial"); }
    void PreLoadRewardedVideo() override { calls.push_back("PreLoadRewardedVideo"); }
    std::int32_t ShowInterstitial() override {
        calls.push_back("ShowInterstitial");
        return interstitial;
    }
    std::int32_t ShowRewardedVideo() override {
        calls.push_back("ShowRewardedVideo");
        return rewarded;
    }
    bool AdsIsPermission(const std::string& id) override {
        calls.push_back("AdsIsPermission " + id);
        return answer;
    }
    bool AdsIsReady(const std::string& id) override {
        calls.push_back("AdsIsReady " + id);
        return answer;
    }
};

// Makes the six calls that return nothing. The four that answer are left to the tests, because the
// expected answers differ with and without an adapter. The order here must match the expected list
// in the forwarding test.
void CallEverything() {
    KHADSManager::ShowBanner(KHADSManager::BannerAdsID);
    KHADSManager::ShowBanner(KHADSManager::RectAdsID, {12, 34}, nullptr);
    KHADSManager::HideBanner(KHADSManager::BannerAdsID);
    KHADSManager::ForceUpdatePosition(KHADSManager::RectAdsID, 5, 6);
    KHADSManager::PreLoadInterstitial();
    KHADSManager::PreLoadRewardedVideo();
}

class KHADSManagerTest : public testing::Test {
protected:
    // Init(nullptr) takes the adapter out of the static manager, which the next test relies on
    // when it expects HasAdapter() to be false. BannerAdsID is written back by hand because one
    // test appends to it.
    void TearDown() override {
        KHADSManager::Init(nullptr);
        KHADSManager::BannerAdsID = "banner";
    }
};

TEST_F(KHADSManagerTest, WithoutAnAdapterCallsDoNothingAndRequestsAnswerZeroOrFalse) {
    EXPECT_FALSE(KHADSManager::HasAdapter());
    CallEverything();
    EXPECT_EQ(KHADSManager::ShowInterstitial(), 0);
    EXPECT_EQ(KHADSManager::ShowRewardedVideo(), 0);
    EXPECT_FALSE(KHADSManager::AdsIsPermission(KHADSManager::RewardedvideoAdsID));
    EXPECT_FALSE(KHADSManager::AdsIsReady(KHADSManager::RewardedvideoAdsID));

    // Setting an adapter and then removing it must leave the manager as if none had ever been set.
    // The test keeps its own shared_ptr, so the recorded calls can still be read after the
    // removal.
    auto adapter = std::make_shared<RecordingAdapter>();
    KHADSManager::Init(adapter);
    KHADSManager::Init(nullptr);
    CallEverything();
    EXPECT_EQ(KHADSManager::ShowInterstitial(), 0);
    EXPECT_TRUE(adapter->calls.empty());
}

TEST_F(KHADSManagerTest, ForwardsEveryCallWithItsArgumentsAndTheAdaptersAnswers) {
    auto adapter = std::make_shared<RecordingAdapter>();
    // False is also what the manager answers without an adapter, so the two query checks prove
    // little alone. The recorded "AdsIsPermission" and "AdsIsReady" lines show that the adapter
    // was really asked.
    adapter->answer = false;
    KHADSManager::Init(adapter);
    CallEverything();
    EXPECT_EQ(KHADSManager::ShowInterstitial(), ToInt(TLAdsCode::NoReady));
    EXPECT_EQ(KHADSManager::ShowRewardedVideo(), ToInt(TLAdsCode::NoPermission));
    EXPECT_FALSE(KHADSManager::AdsIsPermission("rewardedvideo"));
    EXPECT_FALSE(KHADSManager::AdsIsReady("rewardedvideo"));
    const std::vector<std::string> expected{"ShowBanner banner",
                                            "ShowBanner rect at 12,34 no camera",
                                            "HideBanner banner",
                                            "ForceUpdatePosition rect 5 6",
                                            "PreLoadInterstitial",
                                            "PreLoadRewardedVideo",
                                            "ShowInterstitial",
                                            "ShowRewardedVideo",
                                            "AdsIsPermission rewardedvideo",
                                            "AdsIsReady rewardedvideo"};
    EXPECT_EQ(adapter->calls, expected);
}

TEST_F(KHADSManagerTest, CallsAfterAnIdIsRenamedUseTheNewId) {
    auto adapter = std::make_shared<RecordingAdapter>();
    KHADSManager::Init(adapter);
    // The id is a plain static string that callers pass in on each call, so a change takes effect
    // with the next call: "banner" becomes "banner-zh" without another Init.
    KHADSManager::BannerAdsID += "-zh";
    KHADSManager::ShowBanner(KHADSManager::BannerAdsID);
    ASSERT_EQ(adapter->calls.size(), 1u);
    EXPECT_EQ(adapter->calls[0], "ShowBanner banner-zh");
}

TEST(AdsDebugTest, GrantsEverythingAndRaisesTheRewardBeforeItAnswers) {
    TLEventManager events;
    // This test has no fixture, so it saves the current bus and puts it back at the end. Otherwise
    // SP would point at a local object that is gone once the test returns.
    TLEventManager* const previous = TLEventManager::SP;
    TLEventManager::SP = &events;
    std::vector<bool> results;
    const TLIdentity owner;
    events.AddEvent(
        KHADSManager::RewardedVideoOver_ADS,
        [&](const std::string&, TLEventArgs args) {
            // A failed ASSERT inside a lambda leaves only the lambda, so the test would go on, and
            // the comparison of results below would fail as well.
            ASSERT_EQ(args.size(), 1u);
            results.push_back(args[0].AsBool());
        },
        &owner);

    AdsDebug ads;
    EXPECT_TRUE(ads.AdsIsPermission("rewardedvideo"));
    EXPECT_TRUE(ads.AdsIsReady("interstitial"));
    EXPECT_EQ(ads.ShowInterstitial(), ToInt(TLAdsCode::OK));
    // The interstitial was shown just before this, so an empty list means that it raises no reward
    // event.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(ads.ShowRewardedVideo(), ToInt(TLAdsCode::OK));
    // No frame runs between the show and this check, so the event must have been raised inside
    // ShowRewardedVideo. Callers have to subscribe before they ask for the video.
    EXPECT_EQ(results, std::vector<bool>{true});

    TLEventManager::SP = previous;
}

} // namespace
