/*
 * Gives level tests a started game with three known levels, a save folder of their own and a
 * record of the events raised. SetUp redirects the save path, boots the test content, hands one
 * shared level table to the progress and level singletons and then subscribes the journal. A test
 * loads a scene or raises an event, runs frames, and reads the outcome back from the journal, the
 * scene's roots or the camera. Much of this state belongs to the process, so TearDown resets it
 * for the next test.
 */
#pragma once

#include "game/GameTypes.h"
#include "game/core/KHConfig.h"
#include "game/core/KHExecuteTag.h"
#include "game/core/KHUserDataManager.h"
#include "game/core/LevelVoCfgMgr.h"
#include "game/level/LevelManager.h"

#include "framework/FrameworkTypes.h"
#include "framework/core/TLDirector.h"
#include "framework/core/TLEventManager.h"
#include "framework/core/TLExecuteMgr.h"
#include "framework/core/TLLaunchApp.h"

#include "engine/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

#include "support/BootedWorld.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace level_test {

// A launch class whose start-up does nothing, so that the tests decide themselves what is loaded
// after the boot. SetUp registers it by name.
class LevelTestLaunch : public TLLaunchApp {
public:
    void StartUp() override {}
};

// s1 -> s2 -> s3, the last one without a next level.
constexpr const char* kLevelTable = R"([
    {"ID": "s1", "Path": "OneStage", "Order": 1, "NextID": "s2"},
    {"ID": "s2", "Path": "ThreeStages", "Order": 2, "NextID": "s3"},
    {"ID": "s3", "Path": "OneStage", "Order": 3, "NextID": ""}
])";

// Kept for the process (a table loads once): the progress and level singletons point at it
// between tests.
inline const LevelVoCfgMgr& Levels() {
    // Built on the first call and shared by the tests that follow in the same process. A failed
    // load is therefore reported in the first test alone, while later ones get the same table.
    static const LevelVoCfgMgr levels = [] {
        LevelVoCfgMgr loaded;
        EXPECT_TRUE(loaded.Init(kLevelTable));
        return loaded;
    }();
    return levels;
}

// Turns an event argument into journal text. Kinds without a case here become "?", so the argument
// still keeps its place in the entry.
inline std::string Describe(const engine::Variant& value) {
    switch (value.GetKind()) {
    case engine::Variant::Kind::Bool:
        return value.AsBool() ? "true" : "false";
    case engine::Variant::Kind::Int:
        return std::to_string(value.AsInt());
    case engine::Variant::Kind::String:
        return value.AsString();
    default:
        return "?";
    }
}

// A booted director on the level test content, a fresh save folder with a first-run record,
// the test level table, and a journal of the HUD and panel events raised.
class LevelFixture : public test_support::BootedWorld {
protected:
    void SetUp() override {
        StartWorld();
        RegisterGameTypes();
        // Registered ahead of Boot, so that the name is known by the time the content is read.
        engine::TypeRegistry::Instance().AddClass<LevelTestLaunch, TLLaunchApp>("Tests", "LevelTestLaunch");

        previousDataPath_ = engine::Platform::PersistentDataPath();
        // The process id keeps test programs that run side by side apart. Tests in one process
        // share the folder name, which is why it is emptied before use.
        dir_ = std::filesystem::temp_directory_path() / ("lockroom-level-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Platform::SetPersistentDataPath(dir_);

        KHConfig::Reset(); // read again from this content folder
        Boot(std::string(LOCKROOM_FIXTURES_DIR) + "/../game/support/levels");

        TLExecuteMgr::SP().Init(KHExecuteTag::TagMaxNum);
        // The table goes in before Init, and both come after the save path has moved, so that the
        // progress starts from the empty folder and not from a record left elsewhere.
        KHUserDataManager::SP().SetLevelTable(Levels());
        KHUserDataManager::SP().Init();
        LevelManager::SP().Restart();
        LevelManager::SP().SetLevelTable(Levels());
        for (const char* tag : kJournalTags)
            TLEventManager::SP->AddEvent(
                tag,
                [this](const std::string& raised, TLEventArgs args) {
                    // An entry is the tag followed by each argument after a space: TLUIShow raised
                    // with "Shop" and true is kept as "TLUIShow Shop true".
                    std::string entry = raised;
                    for (const auto& arg : args)
                        entry += " " + Describe(arg);
                    journal_.push_back(entry);
                },
                &journalOwner_);
        problems_.clear(); // boot's notes on what this content leaves out
    }

    void TearDown() override {
        // The level singleton is restarted while the world still stands. The old save path is put
        // back before the folder is deleted, so the platform is not left pointing at a folder that
        // is gone.
        LevelManager::SP().Restart();
        EndWorld();
        KHConfig::Reset();
        engine::Platform::SetPersistentDataPath(previousDataPath_);
        std::filesystem::remove_all(dir_);
    }

    void LoadScene(const std::string& name) {
        // The extra frame lets the new scene run once before the test looks at it.
        world_->LoadScene(name);
        Frames(1);
    }
    std::string ActiveSceneName() const {
        engine::Scene* scene = world_->ActiveScene();
        // Without an active scene the name is empty, and RootNames likewise gives an empty list.
        return scene ? scene->Name() : "";
    }
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        if (engine::Scene* scene = world_->ActiveScene())
            for (const auto& root : scene->Roots())
                names.push_back(root->Name());
        return names;
    }
    static engine::Camera& MainCamera() {
        engine::Camera* camera = TLDirector::SP->MainCamera();
        EXPECT_NE(camera, nullptr);
        return *camera;
    }
    static float CameraX() { return MainCamera().transform().Position().x; }
    static void Raise(const char* tag, std::vector<engine::Variant> args = {}) {
        TLEventManager::SP->ExecuteEvent(tag, args);
    }
    // The journal entries of one tag, in order.
    std::vector<std::string> Raised(const std::string& tag) const {
        // Matches the bare tag or the tag with a space after it, so asking for TLUIShow would not
        // return the entries of a longer tag such as TLUIShowAll.
        std::vector<std::string> found;
        for (const auto& entry : journal_)
            if (entry == tag || entry.starts_with(tag + " ")) found.push_back(entry);
        return found;
    }

    // Subscriptions go by the exact text, so the spelling has to stay as it is raised; a changed
    // letter would leave the journal silently empty.
    static constexpr const char* kJournalTags[] = {"TLUIShow", "TLUIDestory", "KHUI_GameUI_VisbleStageBtnBox",
                                                   "KHUI_GameUI_UpdateStageBtn"};

    std::vector<std::string> journal_;
    TLIdentity journalOwner_;
    std::filesystem::path dir_;

private:
    // The path in force before SetUp, needed to restore it.
    std::filesystem::path previousDataPath_;
};

} // namespace level_test
