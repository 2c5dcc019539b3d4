/*
 * Tests the static plugin manager, which passes SDK calls on to the system given to Init. A
 * counting double shows how often the system is asked, and the desktop system shows what a call
 * leaves in the trace. The manager's state outlives a test, so the fixture resets it before and
 * after each one. The listener's tags and the banner arithmetic are tested directly, without a
 * system.
 */
#include "sdk/plugin/TLPluginSDKMgr.h"
#include "sdk/plugin/TLADSPlugin.h"
#include "sdk/plugin/TLAnalysisPlugin.h"
#include "sdk/plugin/TLOtherSDKPlugin.h"
#include "sdk/plugin/TLPluginListener.h"
#include "sdk/plugin/TLPluginSDKDesktop.h"
#include "sdk/plugin/TLPluginSDKUtils.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using testing::ElementsAre;

namespace {

// A system that counts what it is asked.
class CountingSystem : public TLSystem {
public:
    int listenerInits = 0;
    int channelReads = 0;
    void InitADS(const std::string&, float) override {}
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    void InitTLPluginListener() override { ++listenerInits; }
    // Gives a new text on each read, so a manager that cached the name would return "channel1"
    // twice.
    std::string ChannelName() override {
        ++channelReads;
        return "channel" + std::to_string(channelReads);
    }
    // The leading :: is needed because inside this class the plain name means the method, not the
    // plugin type.
    std::shared_ptr<::TLADSPlugin> TLADSPlugin() override { return nullptr; }
    std::shared_ptr<::TLAnalysisPlugin> TLAnalysisPlugin() override { return nullptr; }
    std::shared_ptr<::TLOtherSDKPlugin> TLOtherSDKPlugin() override { return nullptr; }
};

class TLPluginSDKMgrTest : public testing::Test {
protected:
    void SetUp() override {
        TLPluginSDKMgr::Reset();
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logs_.emplace_back(line); });
    }
    // ExiteGame leaves a process-wide quit request behind, which would otherwise carry over into
    // later tests. The sink captures `this` and has to go before the fixture does.
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        TLPluginSDKMgr::Reset();
        engine::Application::ResetQuit();
    }
    int sink_ = 0;
    std::vector<std::string> logs_;
};

} // namespace

TEST_F(TLPluginSDKMgrTest, InitStoresTheSystemMakesTheListenerAndRegistersIt) {
    auto system = std::make_shared<CountingSystem>();
    ASSERT_TRUE(TLPluginSDKMgr::Init(system));
    EXPECT_EQ(system->listenerInits, 1);
    EXPECT_TRUE(TLPluginSDKMgr::TLPluginListener());
    EXPECT_EQ(TLPluginSDKMgr::System(), system);
    // Asked each time: the native side may learn its channel late.
    EXPECT_EQ(TLPluginSDKMgr::ChannelName(), "channel1");
    EXPECT_EQ(TLPluginSDKMgr::ChannelName(), "channel2");
    EXPECT_EQ(system->channelReads, 2);
}

TEST_F(TLPluginSDKMgrTest, ANullSystemIsRefusedAndNothingIsStored) {
    ASSERT_TRUE(TLPluginSDKMgr::Init(std::make_shared<CountingSystem>()));
    // A refused Init leaves the earlier system in place and logs one line.
    EXPECT_FALSE(TLPluginSDKMgr::Init(nullptr));
    EXPECT_THAT(logs_, ElementsAre("System is Null"));
    EXPECT_TRUE(TLPluginSDKMgr::System()) << "the earlier system stays";
    // With nothing stored, the refusal must not make a listener either, and the getters must cope
    // with having no system to ask.
    TLPluginSDKMgr::Reset();
    EXPECT_FALSE(TLPluginSDKMgr::Init(nullptr));
    EXPECT_FALSE(TLPluginSDKMgr::TLPluginListener());
    EXPECT_EQ(TLPluginSDKMgr::ChannelName(), "");
    EXPECT_FALSE(TLPluginSDKMgr::TLOtherSDKPlugin());
}

TEST_F(TLPluginSDKMgrTest, ListenerTagsTakeOneHandlerEach) {
    TLPluginListener listener;
    std::vector<std::string> heard;
    EXPECT_TRUE(
        listener.AddEvent("ChangeUserUUID", [&](const std::string& d) { heard.push_back("first " + d); }));
    // The first handler stays and the second is refused with false and a log line; "a" is
    // therefore heard once, by "first".
    EXPECT_FALSE(
        listener.AddEvent("ChangeUserUUID", [&](const std::string& d) { heard.push_back("second " + d); }));
    listener.onCallFunc("ChangeUserUUID", "a");
    listener.onCallFunc("Other", "b"); // no handler: ignored
    // From the native side's thread, and a handler that registers a further tag meanwhile.
    listener.AddEvent("Chain",
                      [&](const std::string&) { listener.AddEvent("Later", [](const std::string&) {}); });
    // If the listener held a non-recursive lock while calling the handler, the nested AddEvent
    // would hang here. The join also makes the checks below run after the call has ended.
    std::thread([&] { listener.onCallFunc("Chain", ""); }).join();
    EXPECT_THAT(heard, ElementsAre("first a"));
    EXPECT_TRUE(listener.HasEvent("Later"));
    EXPECT_THAT(logs_, ElementsAre("TLPluginListener: the tag \"ChangeUserUUID\" has a handler already"));
}

TEST_F(TLPluginSDKMgrTest, BannerPositionIsInPixelsFromTheTopLeft) {
    engine::Screen::SetSize(1080, 1920);
    // Without a camera the input is already in pixels, with y counted from the bottom. Here y is
    // 1920 - 300.2 = 1619.8, cut to 1619, and x is 100.7, cut to 100.
    EXPECT_EQ(TLPluginSDKUtils::GetCustomBannerPosition({100.7f, 300.2f}, nullptr),
              (TLBannerPosition{100, 1619}));
    // Both results are -0.5 before the cut (y is 1920 - 1920.5); rounding down would give -1.
    EXPECT_EQ(TLPluginSDKUtils::GetCustomBannerPosition({-0.5f, 1920.5f}, nullptr), (TLBannerPosition{0, 0}))
        << "truncated toward zero";
    // Through a camera: its centre is the middle of the screen.
    engine::World world;
    engine::GameObject& object = world.CreateGameObject("Camera");
    auto* camera = object.AddComponent<engine::Camera>();
    EXPECT_EQ(TLPluginSDKUtils::GetCustomBannerPosition({0, 0}, camera), (TLBannerPosition{540, 960}));
    // The screen size is process-wide, so the size is set again for the tests that follow.
    engine::Screen::SetSize(720, 1280);
}

TEST_F(TLPluginSDKMgrTest, TheDesktopSystemTracesCallsButNeverSecrets) {
    std::vector<nlohmann::json> entries;
    const int token = engine::Trace::AddListener([&](const nlohmann::json& e) {
        if (e["type"] == TLPluginSDKDesktop::TraceType) entries.push_back(e);
    });
    // The channel name is static and survives Reset of the manager, hence the return to the
    // default after the calls.
    TLPluginSDKDesktop::SetChannelName("oppo");
    ASSERT_TRUE(TLPluginSDKMgr::Init(std::make_shared<TLPluginSDKDesktop>()));
    // Asked before InitADS on purpose: the same getter gives a usable plugin further down.
    EXPECT_FALSE(TLPluginSDKMgr::TLADSPlugin()) << "no plugin before its Init";
    TLPluginSDKMgr::InitOtherSDK("{\"secret\":\"other-key\"}");
    TLPluginSDKMgr::InitAnalysis("analytics-key-123");
    TLPluginSDKMgr::InitADS("ads-key-456", 0.5f);
    TLPluginSDKMgr::TLOtherSDKPlugin()->CustomMethod("Tap", "CheckRealNameInfoByUUID",
                                                     std::vector<std::string>{"user-id-789"});
    TLPluginSDKMgr::TLAnalysisPlugin()->CustomEvent("解锁关卡 s1", std::nullopt);
    auto ads = TLPluginSDKMgr::TLADSPlugin();
    EXPECT_FALSE(ads->AdsIsReady("banner"));
    EXPECT_FALSE(ads->IsPermission("banner"));
    EXPECT_EQ(TLPluginSDKMgr::ChannelName(), "oppo");
    TLPluginSDKMgr::ExiteGame();
    EXPECT_TRUE(engine::Application::QuitRequested()) << "leaving the game ends the desktop run";
    engine::Trace::RemoveListener(token);
    TLPluginSDKDesktop::SetChannelName(TLPluginSDKDesktop::DefaultChannelName);

    std::vector<std::string> calls;
    for (const auto& e : entries) {
        calls.push_back(e["call"]);
        // These are the leading parts of the values passed above, so a shortened copy is caught
        // too. Searching the dumped entry covers every field, not just the expected ones.
        for (const char* secret : {"other-key", "analytics-key", "ads-key", "user-id"})
            EXPECT_EQ(e.dump().find(secret), std::string::npos) << e.dump();
    }
    // The listener entry comes from Init itself. Fetching a plugin leaves no entry; only the calls
    // made on it do.
    EXPECT_THAT(calls,
                ElementsAre("InitTLPluginListener", "InitOtherSDK", "InitAnalysis", "InitAds", "CustomMethod",
                            "CustomEvent", "AdsIsReady", "IsPermission", "GetChannelName", "ExiteGame"));
    // InitAds records the key's length instead of its text: "ads-key-456" has 11 characters.
    EXPECT_EQ(entries[3]["bytes"], 11);
    // CustomMethod likewise records how many arguments it got, one here, and not what they hold.
    EXPECT_EQ(entries[4]["data"], 1);
    // An event's name is kept in full, with its non-ASCII text unchanged.
    EXPECT_EQ(entries[5]["event"], "解锁关卡 s1");
}
