#pragma once

#include "game/GameTypes.h"
#include "game/achievements/AchievementMgr.h"
#include "game/core/AchievementVoCfgMgr.h"
#include "game/core/AnswerVoCfgMgr.h"
#include "game/core/BagItemCombineVoCfgMgr.h"
#include "game/core/BagItemVoCfgMgr.h"
#include "game/core/DVInstance.h"
#include "game/core/KHConfig.h"
#include "game/core/KHUserDataManager.h"
#include "game/core/LevelVoCfgMgr.h"
#include "game/core/TipVoCfgMgr.h"
#include "game/launch/Welcome.h"
#include "game/level/LevelBaseCommand.h"
#include "game/level/LevelManager.h"
#include "game/stage/CardStageScene.h"
#include "game/stage/DVStageScene.h"
#include "game/stage/StageScene.h"

#include "channels/consent/UserXY.h"
#include "sdk/KHADSManager.h"
#include "sdk/adapters/KHPluginSDKUtil.h"
#include "sdk/plugin/TLADSPlugin.h"
#include "sdk/plugin/TLAnalysisPlugin.h"
#include "sdk/plugin/TLOtherSDKPlugin.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "framework/FrameworkTypes.h"
#include "framework/core/TLDirector.h"
#include "framework/core/TLEncrypt.h"

#include "engine/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"

#include "support/BootedWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace launch_test {

constexpr const char* kPackage = "com.lockroom.escape";

// Counts what the game asks of the ads service.
class RecordingAds : public IADSAdapter {
public:
    std::vector<std::string> calls;

    void ShowBanner(const std::string& adsID) override { calls.push_back("show " + adsID); }
    void ShowBanner(const std::string& adsID, engine::Vec2, engine::Camera*) override {
        calls.push_back("show " + adsID);
    }
    void HideBanner(const std::string& adsID) override { calls.push_back("hide " + adsID); }
    void ForceUpdatePosition(const std::string&, std::int32_t, std::int32_t) override {}
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    std::int32_t ShowInterstitial() override {
        calls.push_back("interstitial");
        return 0;
    }
    std::int32_t ShowRewardedVideo() override { return 0; }
    bool AdsIsPermission(const std::string&) override { return true; }
    bool AdsIsReady(const std::string&) override { return true; }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
};

// Records the other SDKs' custom methods (with their data) as "sdk.method(data|data)".
class RecordingOtherSdk : public TLOtherSDKPlugin {
public:
    std::vector<std::string> calls;

    void CustomMethod(const std::string& sdk, const std::string& method,
                      const std::optional<std::vector<std::string>>& data) override {
        std::string line = sdk + "." + method + "(";
        if (data)
            for (std::size_t i = 0; i < data->size(); ++i)
                line += (i ? "|" : "") + (*data)[i];
        calls.push_back(line + ")");
    }
};

// Records what the game asks of the native plugin SDK: the custom methods, the agreement notice,
// and the channel name it answers.
class RecordingSdk : public TLSystem {
public:
    std::shared_ptr<RecordingOtherSdk> other = std::make_shared<RecordingOtherSdk>();
    int agreements = 0;
    std::string channel = "desktop";

    void InitADS(const std::string&, float) override {}
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    void InitTLPluginListener() override {}
    void AgreeUserAgreement() override { ++agreements; }
    std::string ChannelName() override { return channel; }
    std::shared_ptr<::TLADSPlugin> TLADSPlugin() override { return nullptr; }
    std::shared_ptr<::TLAnalysisPlugin> TLAnalysisPlugin() override { return nullptr; }
    std::shared_ptr<::TLOtherSDKPlugin> TLOtherSDKPlugin() override { return other; }
};

// The shipped game booted through its own launcher, as a process would, on a fresh data folder.
// Relaunch() ends the process and starts a new one on the same folder.
class GameBoot : public test_support::BootedWorld {
protected:
    GameBoot() {
        screen_[0] = 720;
        screen_[1] = 1280;
    }

    void SetUp() override {
        engine::Audio::UseSilent();
        RegisterGameTypes();
        previousDataPath_ = engine::Platform::PersistentDataPath();
        previousPackage_ = engine::Platform::PackageIdentifier();
        dir_ = std::filesystem::temp_directory_path() / ("lockroom-launch-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Platform::SetPersistentDataPath(dir_);
        engine::Platform::SetPackageIdentifier(kPackage);
        ads_ = std::make_shared<RecordingAds>();
        KHADSManager::Init(ads_);
        // The SDK's delayed ads step would otherwise replace the recording adapter.
        KHPluginSDKUtil::SetAdsStandIn(ads_);
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Info) infos_.emplace_back(line);
        });
        Launch();
    }

    void TearDown() override {
        End();
        engine::Log::RemoveSink(sink_);
        KHADSManager::Init(nullptr);
        KHPluginSDKUtil::SetAdsStandIn(nullptr);
        TLPluginSDKMgr::Reset();
        KHConfig::Reset();
        engine::Platform::SetPackageIdentifier(previousPackage_);
        engine::Platform::SetPersistentDataPath(previousDataPath_);
        engine::PlayerPrefs::Reload();
        std::filesystem::remove_all(dir_);
    }

    // The content folder the game boots on.
    virtual std::filesystem::path ContentRoot() const { return LOCKROOM_CONTENT_DIR; }

    void Relaunch() {
        End();
        Launch();
    }

    void LoadScene(const std::string& name) {
        world_->LoadScene(name);
        Frames(1);
    }
    std::string ActiveScene() const {
        engine::Scene* scene = world_->ActiveScene();
        return scene ? scene->Name() : "";
    }
    template <class T> T* Find(const std::string& path) const {
        engine::GameObject* object = world_->FindByPath(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The record as written to the save file.
    nlohmann::json SavedRecord() const {
        std::ifstream in(dir_ / "UserData.tellar", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto text = TLEncrypt::DecryptToString(TLEncrypt::AsBytes(bytes), kPackage);
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }

    // Log lines of the current run that start with `prefix`.
    std::vector<std::string> InfosStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : infos_)
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }

    std::shared_ptr<RecordingAds> ads_;
    std::shared_ptr<RecordingSdk> sdk_;
    std::vector<std::string> infos_;
    std::filesystem::path dir_;

private:
    // What a new process starts with: its statics as the program text sets them.
    void Launch() {
        StartWorld();
        engine::Input::SetMultiTouchEnabled(true);
        engine::PlayerPrefs::Reload();
        KHConfig::Reset(); // read again from this content folder
        ClearTables();
        Welcome::isFirst = true;
        UserXY::init_TLPluginSDK = false;
        StageScene::ResetLists();
        CardStageScene::m_CurPage = DVStageScene::m_CurPage = 1;
        CardStageScene::m_CurLevel = DVStageScene::m_CurLevel = 0;
        DVInstance::SP() = DVInstance();
        AchievementMgr::SP().ResetAchievementVo();
        LevelManager::SP().Restart();
        // Other suites of this binary point the progress store at their own tables.
        KHUserDataManager::SP().SetLevelTable(LevelVoCfgMgr::SP());
        infos_.clear();
        Boot(ContentRoot());
        // In place of the desktop's system that the start-up made, before any scene asks for it.
        sdk_ = std::make_shared<RecordingSdk>();
        TLPluginSDKMgr::Init(sdk_);
        world_->LoadScene("Boot");
    }

    // A new process has loaded no table yet, whatever content an earlier boot of this one read.
    static void ClearTables() {
        AchievementVoCfgMgr::SP().Clear();
        BagItemCombineVoCfgMgr::SP().Clear();
        BagItemVoCfgMgr::SP().Clear();
        LevelVoCfgMgr::SP().Clear();
        TipVoCfgMgr::SP().Clear();
        AnswerVoCfgMgr::SP().Clear();
    }

    void End() {
        LevelManager::SP().Restart();
        EndWorld();
    }

    std::filesystem::path previousDataPath_;
    std::string previousPackage_;
    int sink_ = 0;
};

} // namespace launch_test
