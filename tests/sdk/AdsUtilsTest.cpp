/*
 * Checks what becomes of a request for a rewarded video: a refusal dialog, an immediate grant, or
 * a handler that waits for the result event. Tests choose the adapter, call ShowRewardedVideo with
 * a recording handler, and raise the result on the fixture's own event bus. The delivered lines
 * and the open dialogs then show which path was taken.
 */
#include "sdk/AdsUtils.h"
#include "sdk/AdsDebug.h"
#include "sdk/KHADSManager.h"
#include "sdk/TLAdsCode.h"
#include "sdk/TLDesktopDialogBackend.h"
#include "sdk/TLDialogManager.h"

#include "framework/core/TLEventManager.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Permission and readiness as set; a shown video's result arrives only when the test raises it.
class ManualAdapter : public AdsDebug {
public:
    bool permitted = true;
    bool ready = true;
    int videosShown = 0;
    bool AdsIsPermission(const std::string&) override { return permitted; }
    bool AdsIsReady(const std::string&) override { return ready; }
    // Reports that the video started but raises no result, which leaves the handler waiting until
    // RaiseResult.
    std::int32_t ShowRewardedVideo() override {
        ++videosShown;
        return ToInt(TLAdsCode::OK);
    }
};

class AdsUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        engine::Platform::SetSystemLanguageCode("en");
        world = std::make_unique<engine::World>();
        TLEventManager::SP = &events;
        AdsUtils::SP().Reset();
    }
    void TearDown() override {
        // The singleton is reset while the world and the event bus still exist.
        AdsUtils::SP().Reset();
        KHADSManager::Init(nullptr);
        world.reset();
        // The bus is a member of this fixture, so the global pointer must not outlast it.
        TLEventManager::SP = nullptr;
        engine::Platform::SetSystemLanguageCode("en");
    }

    // Builds a handler that writes its name, the tag and each argument as one line, such as "hint
    // RewardedVideoOverADS true". The name is copied into the handler, which may run long after
    // this call.
    TLEventHandler Recorder(const std::string& name) {
        return [this, name](const std::string& tag, TLEventArgs args) {
            std::string line = name + " " + tag;
            for (const auto& arg : args)
                line += arg.AsBool() ? " true" : " false";
            delivered.push_back(line);
        };
    }
    void RaiseResult(bool granted) {
        const std::array<engine::Variant, 1> args{engine::Variant(granted)};
        events.ExecuteEvent(KHADSManager::RewardedVideoOver_ADS, args);
        // Updating the bus at once lets a test check the delivered lines right after raising the
        // result.
        events.Update();
    }
    // Without a manager, or with a backend other than the desktop one, the list is empty, so tests
    // can count dialogs before the first one was opened.
    std::vector<TLDesktopDialogBackend::OpenDialog> OpenDialogs() const {
        TLDialogManager* manager = TLDialogManager::Existing();
        if (!manager) return {};
        auto desktop = std::dynamic_pointer_cast<TLDesktopDialogBackend>(manager->SharedBackend());
        return desktop ? desktop->OpenDialogs() : std::vector<TLDesktopDialogBackend::OpenDialog>{};
    }

    TLEventManager events;
    std::unique_ptr<engine::World> world;
    std::vector<std::string> delivered;
};

struct RefusalCase {
    const char* name;
    const char* language;
    bool withAdapter; // permitted but not ready
    const char* message;
    const char* button;
};

TEST_F(AdsUtilsTest, AVideoThatCannotPlayShowsTheReasonAndNeverCallsTheHandler) {
    const RefusalCase cases[] = {
        {"no adapter yet", "en", false, "No Permission!", "close"},
        {"no adapter yet, Chinese", "zh-cn", false, "没有权限，无法获得广告!", "关闭"},
        {"no video loaded", "fr", true, "No RewardedVideo!", "close"},
        {"no video loaded, Chinese", "zh-cn", true, "视频广告未填充!", "关闭"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Platform::SetSystemLanguageCode(c.language);
        AdsUtils::SP().Reset();
        // The adapter is created even when it is not installed, so the count of shown videos can
        // be checked in every case.
        auto adapter = std::make_shared<ManualAdapter>();
        adapter->ready = false;
        KHADSManager::Init(c.withAdapter ? adapter : nullptr);
        // Dialogs from earlier cases may still be open, so the check is for one more than before,
        // not for exactly one.
        const std::size_t before = OpenDialogs().size();

        AdsUtils::SP().ShowRewardedVideo(Recorder("hint"));

        const auto dialogs = OpenDialogs();
        ASSERT_EQ(dialogs.size(), before + 1);
        EXPECT_EQ(dialogs.back().title, "");
        EXPECT_EQ(dialogs.back().msg, c.message);
        ASSERT_EQ(dialogs.back().choices.size(), 1u);
        EXPECT_EQ(dialogs.back().choices[0].label, c.button);
        EXPECT_EQ(adapter->videosShown, 0);
        // A result arriving after the refusal must find no handler: a refused request may not
        // leave one waiting.
        RaiseResult(true);
        EXPECT_TRUE(delivered.empty());
    }
}

TEST_F(AdsUtilsTest, WithTheDebugAdapterTheHandlerIsGrantedAtOnce) {
    KHADSManager::Init(std::make_shared<AdsDebug>());
    AdsUtils::SP().ShowRewardedVideo(Recorder("hint"));
    // The line is there before the test raises or updates anything, so the grant came within the
    // request itself.
    EXPECT_EQ(delivered, std::vector<std::string>{"hint RewardedVideoOverADS true"});
    EXPECT_TRUE(OpenDialogs().empty());
    RaiseResult(true);
    // The handler was used up by the first result, so a second one adds nothing.
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(AdsUtilsTest, ASecondRequestReplacesTheWaitingHandlerAndTheResultArrivesOnce) {
    auto adapter = std::make_shared<ManualAdapter>();
    KHADSManager::Init(adapter);
    AdsUtils::SP().ShowRewardedVideo(Recorder("first"));
    AdsUtils::SP().ShowRewardedVideo(Recorder("second"));
    EXPECT_EQ(adapter->videosShown, 2);
    // The first result, false, goes to the second handler and uses it up; the true that follows
    // has no receiver. The first handler hears nothing, though its video was shown as well.
    RaiseResult(false);
    RaiseResult(true);
    EXPECT_EQ(delivered, std::vector<std::string>{"second RewardedVideoOverADS false"});
    EXPECT_FALSE(AdsUtils::SP().HasWaitingHandler());
}

TEST_F(AdsUtilsTest, AHandlerThatAsksForTheNextVideoKeepsThatRequest) {
    auto adapter = std::make_shared<ManualAdapter>();
    KHADSManager::Init(adapter);
    const TLEventHandler second = Recorder("second");
    const TLEventHandler first = Recorder("first");
    AdsUtils::SP().ShowRewardedVideo([&](const std::string& tag, TLEventArgs args) {
        first(tag, args);
        // The new request is made while the first result is being delivered. The old handler must
        // therefore be released before it is called; clearing it afterwards would wipe out
        // "second", and the next result would reach nobody.
        AdsUtils::SP().ShowRewardedVideo(second);
    });
    RaiseResult(true);
    RaiseResult(true);
    EXPECT_EQ(delivered, (std::vector<std::string>{"first RewardedVideoOverADS true",
                                                   "second RewardedVideoOverADS true"}));
}

} // namespace
