/*
 * Boots the game on a small content folder and leaves it in level s1, with the bag ready and the
 * logs empty, before each bag test. Tests raise events on the bus, run frames and read the outcome
 * from the panel controllers, from problems_ and from the text lines in entries. The managers are
 * shared by the whole process, so SetUp resets them before booting and TearDown puts back what
 * outlives the world. The item and level tables are built once and stay alive between tests.
 */
#pragma once

#include "game/GameTypes.h"
#include "game/core/BagItemCombineVoCfgMgr.h"
#include "game/core/BagItemVoCfgMgr.h"
#include "game/core/KHAtlasManager.h"
#include "game/core/KHConfig.h"
#include "game/core/KHUIConfig.h"
#include "game/core/KHUserDataManager.h"
#include "game/core/LevelVoCfgMgr.h"
#include "game/inventory/BagItemPanelCtrl.h"
#include "game/inventory/BagPanelCtrl.h"
#include "game/level/LevelManager.h"
#include "game/panels/GameUICtrl.h"

#include "framework/FrameworkTypes.h"
#include "framework/core/TLDirector.h"
#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIMananger.h"

#include "support/BootedWorld.h"

#include "engine/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace bag_test {

constexpr const char* kFixture = LOCKROOM_FIXTURES_DIR "/bag";
// Both levels use the same room, so they differ just in their table rows. SetUp enters s1.
constexpr const char* kLevels = R"([
    {"ID": "s1", "Path": "BagTestRoom", "Order": 0, "NextID": "s24"},
    {"ID": "s24", "Path": "BagTestRoom", "Order": 23, "NextID": ""}
])";

// A file that cannot be opened gives an empty text and no error here; the check on Init in the
// callers has to notice it.
inline std::string FixtureText(const std::string& path) {
    std::ifstream in(std::string(kFixture) + "/" + path + ".json");
    return {std::istreambuf_iterator<char>(in), {}};
}

// The fixture's tables, loaded once for the process (the game's own load once too).
template <class TTable> const TTable& Table(const char* path) {
    // There is one static per table type, not per path: a second call with the same type and
    // another path would return the table loaded first.
    static const TTable table = [path] {
        TTable loaded;
        EXPECT_TRUE(loaded.Init(FixtureText(path)));
        return loaded;
    }();
    return table;
}
inline const LevelVoCfgMgr& Levels() {
    // The managers receive this table in each SetUp; static storage keeps it valid after the
    // fixture is gone.
    static const LevelVoCfgMgr levels = [] {
        LevelVoCfgMgr loaded;
        EXPECT_TRUE(loaded.Init(kLevels));
        return loaded;
    }();
    return levels;
}

// The game booted through its own launcher on the bag fixture (HUD, bag and close-up templates,
// item tables, atlas), level s1 entered, and the trace's "bag" and "panel" entries and the bus
// events kept in order.
class BagFixture : public test_support::BootedWorld {
protected:
    BagFixture() {
        // Set in the constructor, so the size is in place before SetUp starts the world.
        screen_[0] = 720;
        screen_[1] = 1280;
    }

    void SetUp() override {
        StartWorld();
        RegisterGameTypes();
        // The listener is added before the boot and captures this fixture, so TearDown has to
        // remove it before the fixture dies.
        trace_ = engine::Trace::AddListener([this](const nlohmann::json& entry) { record(entry); });

        previousDataPath_ = engine::Platform::PersistentDataPath();
        // The process id keeps test processes that run at the same time out of each other's saved
        // data. Leftovers from an earlier process with the same id are deleted next.
        dir_ = std::filesystem::temp_directory_path() / ("lockroom-bag-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Platform::SetPersistentDataPath(dir_);

        KHConfig::Reset(); // read again from this content folder
        LevelManager::SP().Restart();
        // Both managers need the level table before CreateLevel looks for s1.
        LevelManager::SP().SetLevelTable(Levels());
        KHUserDataManager::SP().SetLevelTable(Levels());
        Boot(kFixture);
        // Has to follow Boot, since Bag() finds its controller among the registered panels.
        Bag().UseTables(Table<BagItemVoCfgMgr>("Configs/BagItemCfg"),
                        Table<BagItemCombineVoCfgMgr>("Configs/BagItemCombineCfg"));
        LevelManager::SP().CreateLevel("s1");
        Frames(2);
        problems_.clear(); // what the boot says about this small content
        entries.clear();
    }

    void TearDown() override {
        LevelManager::SP().Restart();
        KHAtlasManager::SP().RemoveAtlas("SpriteAtlas/ItemAtlas"); // it points into the cache
        EndWorld();
        KHConfig::Reset();
        engine::Trace::RemoveListener(trace_);
        engine::Platform::SetPersistentDataPath(previousDataPath_);
        std::filesystem::remove_all(dir_);
    }

    static void Raise(const char* tag, std::vector<engine::Variant> args = {}) {
        TLEventManager::SP->ExecuteEvent(tag, args);
    }
    template <class TCtrl> static TCtrl& Ctrl(std::int32_t uiID) {
        // A controller of type TCtrl must be registered under this id: the check records a failure
        // but does not stop the function, and the pointer is dereferenced next.
        auto* ctrl = dynamic_cast<TCtrl*>(TLUIMananger::SP().GetUICtrl(uiID));
        EXPECT_NE(ctrl, nullptr) << "panel " << uiID << " is registered";
        return *ctrl;
    }
    static BagPanelCtrl& Bag() { return Ctrl<BagPanelCtrl>(KHUIConfig::BagPanel); }
    static BagItemPanelCtrl& CloseUp() { return Ctrl<BagItemPanelCtrl>(KHUIConfig::BagItemPanel); }
    static GameUICtrl& Hud() { return Ctrl<GameUICtrl>(KHUIConfig::GameUI); }
    static bool CloseUpOpen() {
        const TLUIBaseView* view = CloseUp().BaseView();
        // The controller's own flag is not enough; the view must exist and be active along with
        // its parents.
        return view && CloseUp().IsShow() && view->gameObject().ActiveInHierarchy();
    }
    // The close-up shows the icon of that name.
    static bool CloseUpShows(const char* icon) {
        const BagItemPanel* view = CloseUp().View();
        const engine::Sprite* shown = view && view->itemImg ? view->itemImg->sprite.Get() : nullptr;
        // Sprites are compared by pointer, so the image must show the very sprite the atlas holds
        // under that name. With no view, image or sprite the answer is false.
        return shown && shown == KHAtlasManager::SP().GetSprite(icon);
    }

    // Picks the item up and confirms its close-up, as a player does.
    void PickUpAndConfirm(std::int32_t id) {
        Raise("PickUpItem", {engine::Variant(id)});
        // The close-up opens one frame after the request, so it cannot be confirmed earlier.
        Frames(1);
        // A failed ASSERT leaves this helper, not the test that called it, so the test runs on
        // with the item missing.
        ASSERT_TRUE(CloseUpOpen()) << "a close-up for item " << id;
        CloseUp().Confirm();
        Frames(1);
    }

    // Trace entries as "bag added 1001 x1", "panel show BagItemPanel", "event ChangeStage [1]".
    std::vector<std::string> entries;

private:
    void record(const nlohmann::json& entry) {
        // An entry without a type gets the empty default, matches no branch and is skipped. Of the
        // bus events, ChangeStage and TLUIShow are kept.
        const std::string type = entry.value("type", "");
        if (type == "bag")
            entries.push_back("bag " + entry["action"].get<std::string>() + " " +
                              std::to_string(entry["item"].get<int>()) + " x" +
                              std::to_string(entry["count"].get<int>()));
        else if (type == "panel")
            entries.push_back("panel " + entry["action"].get<std::string>() + " " +
                              entry["name"].get<std::string>());
        else if (type == "anim")
            entries.push_back("anim " + entry["state"].get<std::string>());
        else if (type == "event" && (entry["tag"] == "ChangeStage" || entry["tag"] == "TLUIShow"))
            entries.push_back("event " + entry["tag"].get<std::string>() + " " + entry["args"].dump());
    }

    std::filesystem::path dir_;
    std::filesystem::path previousDataPath_;
    // The handle from AddListener, needed to remove the listener again.
    int trace_ = 0;
};

} // namespace bag_test
