/*
 * Tests how the reported channel selects a platform row, how that row yields a platform object and
 * a link table, and how the links change objects in a loaded scene. A fake system is handed to the
 * SDK manager in SetUp; InitFor sets its channel and initialises the channel manager again, and
 * LoadLinks then loads the scene under that choice, so InitFor has to come first. Log lines above
 * plain information are collected in one list, which the tests compare in order. Singletons and
 * static settings are involved, so TearDown puts them back.
 */
#include "channels/ChannelManager.h"
#include "channels/ChannelInfoVoCfgMgr.h"
#include "channels/ChannelTypes.h"
#include "channels/Oppo.h"
#include "channels/RateOpenUrlScript.h"

#include "sdk/plugin/TLOtherSDKPlugin.h"
#include "sdk/plugin/TLPluginSDKMgr.h"
#include "sdk/plugin/TLSystem.h"

#include "engine/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Registered by name in SetUp but not a channel platform, so a lookup finds the class and must
// still reject it.
class TestNotAPlatform {};

// Stores each call as "sdk.method" and adds " with data" when the optional holds a value, even an
// empty list. An expected string without that suffix therefore also proves that no data was
// passed.
class RecordingOther : public TLOtherSDKPlugin {
public:
    std::vector<std::string> calls;
    void CustomMethod(const std::string& sdk, const std::string& method,
                      const std::optional<std::vector<std::string>>& data) override {
        calls.push_back(sdk + "." + method + (data ? " with data" : ""));
    }
};

// Reports the channel the test names.
class ChannelSystem : public TLSystem {
public:
    std::string channel;
    std::shared_ptr<RecordingOther> other = std::make_shared<RecordingOther>();
    void InitADS(const std::string&, float) override {}
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    void InitTLPluginListener() override {}
    std::string ChannelName() override { return channel; }
    // The method has the same name as the class it returns, so the class has to be written with a
    // leading :: to be found here.
    std::shared_ptr<::TLADSPlugin> TLADSPlugin() override { return nullptr; }
    std::shared_ptr<::TLAnalysisPlugin> TLAnalysisPlugin() override { return nullptr; }
    std::shared_ptr<::TLOtherSDKPlugin> TLOtherSDKPlugin() override { return other; }
};

// Each test gets its own fake system, world and problem list, while the managers they plug into
// are shared by the whole process.
class ChannelManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Registration comes before anything is looked up by class name, both platforms in the
        // table and components in the scene.
        engine::RegisterEngineTypes();
        RegisterChannelTypes();
        engine::TypeRegistry::Instance().AddClass<TestNotAPlatform, TestNotAPlatform>("", "TestNotAPlatform");
        engine::Resources::SetRoot(std::string(LOCKROOM_FIXTURES_DIR) + "/channels");
        engine::Application::SetHeadless(true);
        TLPluginSDKMgr::Init(system);
        // The line arrives as a view, so it is copied into a string. Warnings and errors are both
        // kept, which lets a test demand an empty list.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) problems.emplace_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be removed before the fixture dies. The world
        // goes next, while the plugin system its objects may use is still installed.
        engine::Log::RemoveSink(sink_);
        world.reset();
        TLPluginSDKMgr::Reset();
        // These settings are static and would otherwise leak into later tests of the same process.
        engine::Resources::SetRoot("content");
        engine::Application::SetHeadless(false);
    }

    // The channel is set before Init because Init chooses the row by it. Calling this again
    // replaces the earlier platform, chosen row and link table.
    void InitFor(const std::string& channel, const char* table = ChannelManager::PlatformTable) {
        system->channel = channel;
        ChannelManager::SP().Init(table);
    }
    // Returns the canvas, or null if the scene has none. The world owns it, so the pointer is good
    // until TearDown or another call.
    engine::GameObject* LoadLinks() {
        world = std::make_unique<engine::World>(engine::AssetLoader::Sources());
        world->LoadScene("Links");
        world->Frame(1.0f / 60);
        world->Frame(1.0f / 60); // destruction happens at the end of a frame
        return world->FindByPath("Canvas");
    }
    // Keeps the order of the children, so comparing the result also checks sibling positions.
    std::vector<std::string> ChildNames(engine::GameObject& parent) const {
        std::vector<std::string> names;
        for (const auto& child : parent.Children())
            names.push_back(child->Name());
        return names;
    }

    // Shared with the SDK manager, so a test can change the reported channel after SetUp and read
    // the recorded calls.
    std::shared_ptr<ChannelSystem> system = std::make_shared<ChannelSystem>();
    std::unique_ptr<engine::World> world;
    std::vector<std::string> problems;
    int sink_ = 0;
};

} // namespace

TEST_F(ChannelManagerTest, TheReportedChannelChoosesItsRowAndAnUnknownOneTheDefault) {
    struct Case {
        const char* reported;
        const char* row;
        bool oppo;
    };
    // "oppo" goes first so that the later cases also show its platform and link rows being
    // dropped.
    for (const Case& c :
         {Case{"oppo", "oppo", true}, Case{"unlisted", "default", false}, Case{"", "default", false}}) {
        InitFor(c.reported);
        EXPECT_EQ(ChannelManager::SP().ChosenChannel(), c.row) << c.reported;
        EXPECT_TRUE(ChannelManager::Platform()) << c.reported;
        EXPECT_EQ(dynamic_cast<Oppo*>(ChannelManager::Platform().get()) != nullptr, c.oppo) << c.reported;
        EXPECT_EQ(ChannelInfoVoCfgMgr::SP().Has(1), c.oppo) << "each run reads its own channel's table";
    }
    // ChannelName gives what the system reported last, while ChosenChannel gave the row that was
    // used for it.
    EXPECT_EQ(ChannelManager::ChannelName(), "");
    EXPECT_TRUE(problems.empty());
}

TEST_F(ChannelManagerTest, TheOppoPlatformAsksItsGameCentreToVerify) {
    InitFor("oppo");
    ChannelManager::Platform()->VerifiedInfo();
    EXPECT_THAT(system->other->calls, ElementsAre("OppoGameCenter.DoGetVerifiedInfo"));
}

TEST_F(ChannelManagerTest, AClassThatIsNoChannelPlatformLeavesThePlatformEmpty) {
    // The first row names a class nobody registered, the second a registered class of the wrong
    // kind. Both leave the platform empty with the same message.
    for (const char* channel : {"nameless", "notaplatform"}) {
        InitFor(channel);
        EXPECT_FALSE(ChannelManager::Platform()) << channel;
    }
    EXPECT_THAT(problems,
                ElementsAre("Channel \"nameless\": no channel platform class \"NoSuchPlatform\"",
                            "Channel \"notaplatform\": no channel platform class \"TestNotAPlatform\""));
}

TEST_F(ChannelManagerTest, ATableWithoutTheDefaultRowOrAMissingLinkTableMeansNoChannelBehaviour) {
    InitFor("unlisted", "Configs/NoDefaultCfg");
    EXPECT_FALSE(ChannelManager::Platform());
    EXPECT_EQ(ChannelManager::SP().ChosenChannel(), "");
    // This channel has a row, but the link table it names doesn't exist, so the link rows end up
    // empty and one more problem is logged.
    InitFor("lost");
    EXPECT_FALSE(ChannelInfoVoCfgMgr::SP().Has(1));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0],
              "Configs/NoDefaultCfg: no row \"default\": the game runs without channel behaviour");
    EXPECT_EQ(problems[1], "Configs/Channels/Missing: no such table (channel \"lost\")");
}

TEST_F(ChannelManagerTest, LinksReplaceAddOrLeaveTheirObjects) {
    InitFor("oppo");
    engine::GameObject* canvas = LoadLinks();
    ASSERT_NE(canvas, nullptr);
    // Replaced and Target (pointed at by Pointer) became badges under the same parent; the rest stay.
    EXPECT_THAT(ChildNames(*canvas),
                ElementsAre("Rated", "LeftAlone", "NoRow", "UnknownScript", "MissingTemplate", "NoKey",
                            "EmptyInfo", "Refused", "OtherType", "Pointer", "Badge", "Badge"));
    // New badges are appended after the existing children, so the last child is one of them.
    engine::GameObject* badge = canvas->Children().back().get();
    auto* rect = dynamic_cast<engine::RectTransform*>(&badge->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{5, 7})) << "the template's own local layout";
    auto* rated = world->FindByPath("Canvas/Rated")->GetComponent<RateOpenUrlScript>();
    ASSERT_NE(rated, nullptr);
    EXPECT_EQ(rated->Url(), "https://store.example/lockroom");
    EXPECT_EQ(world->FindByPath("Canvas/LeftAlone")->GetComponent<RateOpenUrlScript>(), nullptr);
    // One problem for each broken link, in this order; a bad link doesn't stop the ones after it.
    EXPECT_THAT(problems,
                ElementsAre("Channel link on UnknownScript: no component class \"NoSuchScript\"",
                            HasSubstr("Template 'Templates/NoSuchTemplate' couldn't be instantiated"),
                            "RateOpenUrlScript on NoKey: its row has no \"Key1\""));
}

TEST_F(ChannelManagerTest, ARatedButtonOpensItsAddressAndOnlyWebOrStoreAddressesOpen) {
    std::vector<nlohmann::json> opened;
    // The listener writes to a local by reference, so it is removed before the first assertion
    // that could leave the function.
    const int token = engine::Trace::AddListener([&](const nlohmann::json& e) {
        if (e["type"] == "url") opened.push_back(e);
    });
    InitFor("oppo");
    LoadLinks();
    world->FindByPath("Canvas/Rated")->GetComponent<engine::Button>()->Press();
    world->FindByPath("Canvas/NoKey")->GetComponent<engine::Button>()->Press(); // no address: nothing
    world->FindByPath("Canvas/Refused")->GetComponent<engine::Button>()->Press();
    engine::Trace::RemoveListener(token);
    // Three presses give two events: NoKey has no address and reports nothing, while the refused
    // address is still traced, with opened set to false.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["url"], "https://store.example/lockroom");
    EXPECT_EQ(opened[0]["opened"], true);
    EXPECT_EQ(opened[1]["url"], "javascript:alert(1)");
    EXPECT_EQ(opened[1]["opened"], false);
    EXPECT_THAT(problems.back(), HasSubstr("Refused to open \"javascript:alert(1)\""));
}
