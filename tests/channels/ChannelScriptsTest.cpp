/*
 * Tests the small scripts that channel links attach to objects: store buttons, the reader for the
 * two consent documents and the "more games" box. Objects are built in code in an empty world, not
 * loaded from a scene. Button presses travel through the script to a fake plugin that records the
 * call, and opened addresses are observed through trace events. The fake system is installed
 * before the world is made and removed after it is gone.
 */
#include "channels/ChannelTypes.h"
#include "channels/MoreGameBox.h"
#include "channels/OppoJumpLeisureSubjectScript.h"
#include "channels/consent/XiaoMiUserAgreed.h"
#include "channels/consent/YhxyCtrlCom.h"

#include "sdk/plugin/TLOtherSDKPlugin.h"
#include "sdk/plugin/TLPluginSDKMgr.h"
#include "sdk/plugin/TLSystem.h"

#include "engine/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

// Writes each call down as "sdk.method", with " with data" added when the optional has a value, so
// order, target and the absence of data can be checked by comparing strings.
class RecordingOther : public TLOtherSDKPlugin {
public:
    std::vector<std::string> calls;
    void CustomMethod(const std::string& sdk, const std::string& method,
                      const std::optional<std::vector<std::string>>& data) override {
        calls.push_back(sdk + "." + method + (data ? " with data" : ""));
    }
};

class OtherSdkSystem : public TLSystem {
public:
    // Created with the system and handed out by TLOtherSDKPlugin(), so the list a test reads is
    // the one the scripts write to.
    std::shared_ptr<RecordingOther> other = std::make_shared<RecordingOther>();
    void InitADS(const std::string&, float) override {}
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    void InitTLPluginListener() override {}
    std::string ChannelName() override { return "xiaomi"; }
    std::shared_ptr<::TLADSPlugin> TLADSPlugin() override { return nullptr; }
    std::shared_ptr<::TLAnalysisPlugin> TLAnalysisPlugin() override { return nullptr; }
    std::shared_ptr<::TLOtherSDKPlugin> TLOtherSDKPlugin() override { return other; }
};

// Gives each test a fresh world and call list; the type registry and the SDK manager are shared by
// the process.
class ChannelScriptsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        RegisterChannelTypes();
        TLPluginSDKMgr::Init(system);
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        // The world is destroyed first so that its scripts don't outlive the plugin system they
        // call.
        world.reset();
        TLPluginSDKMgr::Reset();
    }
    // A live object with a button (or without one), as a channel row finds it.
    engine::GameObject& Object(const std::string& name, bool withButton) {
        engine::GameObject& object = world->CreateGameObject(name);
        if (withButton) object.AddComponent<engine::Button>();
        return object;
    }
    void Frame() { world->Frame(1.0f / 60); }

    std::shared_ptr<OtherSdkSystem> system = std::make_shared<OtherSdkSystem>();
    std::unique_ptr<engine::World> world;
};

} // namespace

TEST_F(ChannelScriptsTest, StoreButtonsCallTheirStoresMethods) {
    engine::GameObject& centre = Object("GameCentre", true);
    centre.AddComponent<OppoJumpLeisureSubjectScript>();
    // The Xiaomi step takes a button, adding one where there is none.
    engine::GameObject& agree = Object("Agree", false);
    agree.AddComponent<XiaoMiUserAgreed>();
    // The scripts get one frame before the presses; by its end the agree object, made without a
    // button, must have one.
    Frame();
    ASSERT_NE(agree.GetComponent<engine::Button>(), nullptr);
    // Pressed in the order in which the calls are expected below.
    centre.GetComponent<engine::Button>()->Press();
    agree.GetComponent<engine::Button>()->Press();
    EXPECT_THAT(system->other->calls,
                ElementsAre("OppoGameCenter.JumpLeisureSubject", "XiaoMiSingle.UserAgreedAndLogin"));
}

TEST_F(ChannelScriptsTest, TheDocumentReaderShowsExactlyOnePage) {
    engine::GameObject& reader = Object("Reader", false);
    engine::GameObject& user = world->CreateGameObject("User", &reader);
    engine::GameObject& policy = world->CreateGameObject("Policy", &reader);
    auto* control = reader.AddComponent<YhxyCtrlCom>();
    control->yhyx_root = engine::Ref<engine::GameObject>(&user);
    control->yszc_root = engine::Ref<engine::GameObject>(&policy);
    // The reader starts hidden, so the next call has to wake the reader itself as well as pick a
    // page.
    reader.SetActive(false);
    control->ShowYhxy(true);
    EXPECT_TRUE(reader.ActiveSelf());
    EXPECT_TRUE(user.ActiveSelf());
    EXPECT_FALSE(policy.ActiveSelf());
    // Switching pages must hide the one shown before, not just show the other.
    control->ShowYhxy(false);
    EXPECT_FALSE(user.ActiveSelf());
    EXPECT_TRUE(policy.ActiveSelf());
    // Closing deactivates the reader object that holds both pages.
    control->HideFunc();
    EXPECT_FALSE(reader.ActiveSelf());
}

TEST_F(ChannelScriptsTest, MoreGamesOpensOnlyStoreAndWebAddresses) {
    engine::Application::SetHeadless(true);
    std::vector<std::string> opened;
    // Turns each address event into one string, so address, outcome and order are compared
    // together. The lambda refers to a local and is removed before the check.
    const int token = engine::Trace::AddListener([&](const nlohmann::json& e) {
        if (e["type"] == "url")
            opened.push_back(e["url"].get<std::string>() + (e["opened"] ? " opened" : " refused"));
    });
    MoreGameBox* box = Object("Box", false).AddComponent<MoreGameBox>();
    box->ClickRate("market://details?id=com.lockroom.escape");
    box->ClickRate("file:///data/data/com.lockroom.escape/prefs.json");
    engine::Trace::RemoveListener(token);
    // The headless flag is static, so it is reset for the tests that follow.
    engine::Application::SetHeadless(false);
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.lockroom.escape opened",
                                    "file:///data/data/com.lockroom.escape/prefs.json refused"));
}
