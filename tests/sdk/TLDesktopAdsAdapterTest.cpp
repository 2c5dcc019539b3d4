#include "sdk/TLDesktopAdsAdapter.h"

#include "sdk/AdsUtils.h"
#include "sdk/KHADSManager.h"
#include "sdk/TLAdsCode.h"
#include "sdk/TLDesktopDialogBackend.h"
#include "sdk/TLDesktopDialogButton.h"
#include "sdk/TLDialogManager.h"

#include "framework/core/TLEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Kind = TLDesktopAdsAdapter::AdKind;

// A world with the event bus, the "ad" trace entries and the rewarded-video results collected.
class TLDesktopAdsAdapterTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Screen::SetSize(720, 1280);
        engine::Platform::SetSystemLanguageCode("en");
        world = std::make_unique<engine::World>();
        TLEventManager::SP = &events;
        AdsUtils::SP().Reset();
        // Subscribed in SetUp, so that results also holds outcomes sent while a show call is still
        // running, such as that of a video pushed aside by a new ad.
        events.AddEvent(
            KHADSManager::RewardedVideoOver_ADS,
            [this](const std::string&, TLEventArgs args) {
                results.push_back(!args.empty() && args[0].AsBool());
            },
            &resultsOwner);
        listener = engine::Trace::AddListener([this](const nlohmann::json& entry) {
            if (entry.value("type", "") == "ad") traced.push_back(entry);
        });
    }
    // The trace listener refers to this fixture and is removed first. The manager lets go of the
    // adapter while the world still exists, and the bus pointer is cleared last because the bus is
    // a member of the fixture.
    void TearDown() override {
        engine::Trace::RemoveListener(listener);
        AdsUtils::SP().Reset();
        KHADSManager::Init(nullptr);
        world.reset();
        TLEventManager::SP = nullptr;
    }

    // Installs the adapter in the manager and also returns it, so a test can use the game's static
    // calls and still inspect the adapter directly.
    std::shared_ptr<TLDesktopAdsAdapter> Adapter(TLDesktopAdsMode mode) {
        auto adapter = std::make_shared<TLDesktopAdsAdapter>(mode);
        KHADSManager::Init(adapter);
        return adapter;
    }
    void Seconds(float seconds) {
        // Runs small frames instead of one long one, as in play. The total can go past the wanted
        // time by up to about one frame, so the tests choose times that are not right at a limit.
        for (float t = 0; t < seconds; t += 1.0f / 60)
            world->Frame(1.0f / 60);
    }
    engine::GameObject* Find(const std::string& path) const {
        return world->FindByPath(std::string(TLDesktopAdsAdapter::HostName) + "/" +
                                 TLDesktopAdsAdapter::CanvasName + "/" + path);
    }
    // An overlay that was never made and one that is switched off both count as not shown.
    bool OverlayShown() const {
        engine::GameObject* overlay = Find(TLDesktopAdsAdapter::OverlayName);
        return overlay && overlay->ActiveInHierarchy();
    }
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const auto& entry : traced)
            actions.push_back(entry["action"].get<std::string>() + " " + entry["kind"].get<std::string>());
        return actions;
    }

    TLEventManager events;
    std::unique_ptr<engine::World> world;
    std::vector<bool> results;
    TLIdentity resultsOwner;
    std::vector<nlohmann::json> traced;
    int listener = 0;
};

TEST_F(TLDesktopAdsAdapterTest, ARewardedVideoWatchedToTheEndGrantsTheRewardAndGoes) {
    auto ads = Adapter(TLDesktopAdsMode::Ready);
    EXPECT_EQ(KHADSManager::ShowRewardedVideo(), ToInt(TLAdsCode::OK));
    ASSERT_EQ(ads->Showing(), Kind::RewardedVideo);
    EXPECT_TRUE(OverlayShown());
    auto* countdown =
        Find(std::string(TLDesktopAdsAdapter::OverlayName) + "/Countdown")->GetComponent<engine::Text>();
    EXPECT_EQ(countdown->text, "Reward in 5 s");

    Seconds(2.5f);
    // The countdown rounds up: after 2.5 of 5 s there are 2.5 s left, shown as 3. With the next
    // 2.6 s the total is 5.1 s, just past the end.
    EXPECT_EQ(countdown->text, "Reward in 3 s");
    EXPECT_TRUE(results.empty());

    Seconds(2.6f);
    EXPECT_FALSE(ads->Showing());
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_FALSE(traced.empty());
    // The last trace entry tells how the video ended and whether it paid out, and it must agree
    // with the result sent on the bus.
    EXPECT_EQ(traced.back()["how"], "watched");
    EXPECT_EQ(traced.back()["reward"], true);
}

TEST_F(TLDesktopAdsAdapterTest, ClosingAVideoEarlyWithholdsTheReward) {
    struct Case {
        const char* name;
        bool byButton;
    };
    for (const Case c : {Case{"close button", true}, Case{"script", false}}) {
        SCOPED_TRACE(c.name);
        results.clear();
        // Each case installs a new adapter, so nothing from the video closed in the previous case
        // carries over.
        auto ads = Adapter(TLDesktopAdsMode::Ready);
        ads->ShowRewardedVideo();
        Seconds(1);
        if (c.byButton) {
            engine::GameObject* close = Find(std::string(TLDesktopAdsAdapter::OverlayName) + "/Close");
            ASSERT_NE(close, nullptr);
            close->GetComponent<TLDesktopDialogButton>()->onClick();
        } else {
            EXPECT_TRUE(ads->CloseEarly());
        }
        EXPECT_FALSE(ads->Showing());
        EXPECT_EQ(results, std::vector<bool>{false});
        // One second was watched before closing, so five more would take the old countdown past
        // its end. The list must still hold the single false.
        Seconds(5); // the countdown of a closed video grants nothing later
        EXPECT_EQ(results, std::vector<bool>{false});
        // With no ad on screen, both calls answer false and send no further result.
        EXPECT_FALSE(ads->CloseEarly());
        EXPECT_FALSE(ads->WatchToEnd());
    }
}

TEST_F(TLDesktopAdsAdapterTest, AnInterstitialPlaysTheSameOverlayWithoutAReward) {
    auto ads = Adapter(TLDesktopAdsMode::Ready);
    EXPECT_EQ(KHADSManager::ShowInterstitial(), ToInt(TLAdsCode::OK));
    EXPECT_EQ(ads->Showing(), Kind::Interstitial);
    EXPECT_TRUE(OverlayShown());
    // An interstitial is over within 3.1 s, at a point where the rewarded video would still have
    // almost 2 s to run.
    Seconds(3.1f);
    EXPECT_FALSE(ads->Showing());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Actions(), (std::vector<std::string>{"show interstitial", "end interstitial"}));
}

TEST_F(TLDesktopAdsAdapterTest, ANewAdEndsTheOneOnScreenUnwatched) {
    auto ads = Adapter(TLDesktopAdsMode::Ready);
    ads->ShowRewardedVideo();
    ads->ShowInterstitial();
    EXPECT_EQ(ads->Showing(), Kind::Interstitial);
    // The video pushed aside reports false at once, so whoever waits for the reward gets an
    // answer. The interstitial sends none of its own.
    EXPECT_EQ(results, std::vector<bool>{false});
}

// What the hint button's flow sees in each mode: the dialog, the video, or a failed show.
TEST_F(TLDesktopAdsAdapterTest, TheModesDecideWhatTheRewardedVideoFlowShows) {
    struct Case {
        TLDesktopAdsMode mode;
        const char* name;
        bool ready;
        std::int32_t interstitialCode;
        const char* dialog; // the message the flow shows, or null
        bool overlay;       // a video plays
        bool handlerHears;  // the handler is called (with false) at once
    };
    // In the Fail mode the ad claims to be ready and only the show itself fails, so the flow gets
    // past its readiness check and the handler hears false. In the None mode that check stops the
    // flow, and a message appears instead.
    const Case cases[] = {
        {TLDesktopAdsMode::Ready, "ready", true, ToInt(TLAdsCode::OK), nullptr, true, false},
        {TLDesktopAdsMode::None, "none", false, ToInt(TLAdsCode::NoReady), "No RewardedVideo!", false, false},
        {TLDesktopAdsMode::Fail, "fail", true, ToInt(TLAdsCode::Error), nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps a dialog from the previous one from being taken for the
        // newest. The assignment builds the new world before it destroys the old one.
        world = std::make_unique<engine::World>();
        AdsUtils::SP().Reset();
        auto ads = Adapter(c.mode);
        EXPECT_TRUE(KHADSManager::AdsIsPermission(KHADSManager::RewardedvideoAdsID));
        EXPECT_EQ(KHADSManager::AdsIsReady(KHADSManager::RewardedvideoAdsID), c.ready);
        EXPECT_EQ(KHADSManager::ShowInterstitial(), c.interstitialCode);
        // Ends the interstitial that the Ready mode has just opened, so that the overlay check
        // below is about the rewarded video. In the other modes nothing is open and the call has
        // no effect.
        ads->CloseEarly();

        std::vector<bool> heard;
        AdsUtils::SP().ShowRewardedVideo(
            [&heard](const std::string&, TLEventArgs args) { heard.push_back(args[0].AsBool()); });

        // The dialog manager may not exist when no dialog was needed, so a null at any step here
        // counts as no dialog.
        TLDialogManager* dialogs = TLDialogManager::Existing();
        auto desktop =
            dialogs ? std::dynamic_pointer_cast<TLDesktopDialogBackend>(dialogs->SharedBackend()) : nullptr;
        const auto* newest = desktop ? desktop->Newest() : nullptr;
        if (c.dialog) {
            ASSERT_NE(newest, nullptr);
            EXPECT_EQ(newest->msg, c.dialog);
        } else {
            EXPECT_EQ(newest, nullptr);
        }
        EXPECT_EQ(ads->Showing().has_value(), c.overlay);
        // In the Ready mode the list is empty because the video is still playing: the handler is
        // called when the video ends, not when it starts.
        EXPECT_EQ(heard, c.handlerHears ? std::vector<bool>{false} : std::vector<bool>{});
    }
}

TEST_F(TLDesktopAdsAdapterTest, BannersAreStripsAtTheBottomOrBoxesAtTheirPlace) {
    auto ads = Adapter(TLDesktopAdsMode::Ready);
    ads->ShowBanner(KHADSManager::BannerAdsID);
    ads->ShowBanner(KHADSManager::RectAdsID, engine::Vec2{360, 700}, nullptr);
    EXPECT_TRUE(ads->IsBannerShown(KHADSManager::BannerAdsID));
    EXPECT_TRUE(ads->IsBannerShown(KHADSManager::RectAdsID));
    world->Frame(1.0f / 60);

    auto corners = [this](const std::string& id) {
        engine::GameObject* banner =
            world->FindByPath(std::string(TLDesktopAdsAdapter::HostName) + "/" +
                              TLDesktopAdsAdapter::BannerCanvasName + "/Banner " + id);
        auto& rt = static_cast<engine::RectTransform&>(banner->transform());
        return rt.GetWorldCorners();
    };
    // The strip starts at the corner (0, 0) and reaches x = 720, the full width of the screen set
    // in SetUp.
    const auto strip = corners(KHADSManager::BannerAdsID);
    EXPECT_NEAR(strip[0].x, 0, 0.5f);
    EXPECT_NEAR(strip[0].y, 0, 0.5f);
    EXPECT_NEAR(strip[2].x, 720, 0.5f);
    const auto box = corners(KHADSManager::RectAdsID);
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre. The box is
    // therefore centred on the requested point (360, 700), whatever its size.
    EXPECT_NEAR((box[0].x + box[2].x) / 2, 360, 0.5f);
    EXPECT_NEAR((box[0].y + box[2].y) / 2, 700, 0.5f);

    ads->HideBanner(KHADSManager::RectAdsID);
    EXPECT_FALSE(ads->IsBannerShown(KHADSManager::RectAdsID));
    EXPECT_TRUE(ads->IsBannerShown(KHADSManager::BannerAdsID));
    EXPECT_EQ(Actions(), (std::vector<std::string>{"show banner", "show banner", "hide banner"}));
}

TEST_F(TLDesktopAdsAdapterTest, ABannerPlacedWhileAVideoPlaysStaysUnderTheVideo) {
    auto ads = Adapter(TLDesktopAdsMode::Ready);
    ads->ShowInterstitial();
    // The banner is placed after the video has opened, so an order that followed creation would
    // put it on top. The sorting orders of the two canvases must prevent that.
    ads->ShowBanner(KHADSManager::RectAdsID, engine::Vec2{360, 640}, nullptr);
    auto order = [this](const char* canvas) {
        engine::GameObject* object =
            world->FindByPath(std::string(TLDesktopAdsAdapter::HostName) + "/" + canvas);
        return object ? object->GetComponent<engine::Canvas>()->sortingOrder : -1;
    };
    EXPECT_LT(order(TLDesktopAdsAdapter::BannerCanvasName), order(TLDesktopAdsAdapter::CanvasName));
    // A missing canvas is given the order -1, which would pass the comparison above. This check
    // makes sure that the banner canvas really exists.
    EXPECT_GE(order(TLDesktopAdsAdapter::BannerCanvasName), 0);
}

TEST_F(TLDesktopAdsAdapterTest, WithNothingLoadedNoBannerIsDrawn) {
    auto ads = Adapter(TLDesktopAdsMode::None);
    ads->ShowBanner(KHADSManager::BannerAdsID);
    EXPECT_FALSE(ads->IsBannerShown(KHADSManager::BannerAdsID));
    // A refused banner is traced too, so the trace shows that the request arrived and was turned
    // down.
    EXPECT_EQ(Actions(), std::vector<std::string>{"refuse banner"});
}

TEST_F(TLDesktopAdsAdapterTest, AVideoThatOutlivesItsWorldEndsQuietly) {
    auto ads = Adapter(TLDesktopAdsMode::Ready);
    ads->ShowRewardedVideo();
    world.reset();
    world = std::make_unique<engine::World>();
    // The objects of the overlay went with the old world, but the adapter still counts the video
    // as showing. Closing it must answer true and send the result without touching those objects.
    // The result still arrives because the bus belongs to the fixture, not to the world.
    EXPECT_TRUE(ads->CloseEarly());
    EXPECT_EQ(results, std::vector<bool>{false});
    ads->ShowBanner(KHADSManager::BannerAdsID); // drawn on the new world
    EXPECT_TRUE(ads->IsBannerShown(KHADSManager::BannerAdsID));
}

} // namespace
