#pragma once

#include "sdk/ads/Loom.h"
#include "sdk/ads/TLAdsManager.h"
#include "sdk/plugin/TLADSPlugin.h"
#include "sdk/plugin/TLPluginSDKMgr.h"
#include "sdk/plugin/TLSystem.h"

#include "framework/core/TLEventManager.h"
#include "framework/core/TLSchedule.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ads_test {

// The native ads service as the tests steer it: every call recorded as "Call id".
class RecordingAdsPlugin : public TLADSPlugin {
public:
    std::vector<std::string> calls;
    bool ready = true;
    bool permitted = true;

    void Create(const std::string& n) override { calls.push_back("Create " + n); }
    void LoadAds(const std::string& n) override { calls.push_back("LoadAds " + n); }
    void ShowAds(const std::string& n) override { calls.push_back("ShowAds " + n); }
    void HideAds(const std::string& n) override { calls.push_back("HideAds " + n); }
    bool AdsIsReady(const std::string&) override { return ready; }
    void ForceUpdatePosition(const std::string& n, std::int32_t x, std::int32_t y) override {
        calls.push_back("ForceUpdatePosition " + n + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void Destory(const std::string& n) override { calls.push_back("Destory " + n); }
    bool IsPermission(const std::string&) override { return permitted; }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

// A system whose ads plugin exists from its InitADS on, and which remembers pause requests.
class AdsSystem : public TLSystem {
public:
    std::shared_ptr<RecordingAdsPlugin> plugin = std::make_shared<RecordingAdsPlugin>();
    bool adsStarted = false;
    std::string adsConfig;
    float scaleFactor = 0;
    std::vector<bool> pauses;

    void InitADS(const std::string& cfg, float scale) override {
        adsStarted = true;
        adsConfig = cfg;
        scaleFactor = scale;
    }
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    void InitTLPluginListener() override {}
    void SetAppPauseOnBackground(bool pause) override { pauses.push_back(pause); }
    std::string ChannelName() override { return "test"; }
    std::shared_ptr<::TLADSPlugin> TLADSPlugin() override { return adsStarted ? plugin : nullptr; }
    std::shared_ptr<::TLAnalysisPlugin> TLAnalysisPlugin() override { return nullptr; }
    std::shared_ptr<::TLOtherSDKPlugin> TLOtherSDKPlugin() override { return nullptr; }
};

// An event bus, a scheduler and a world (for the Loom) of their own, and a fresh ads manager.
class AdsFixture : public testing::Test {
protected:
    void SetUp() override {
        TLEventManager::SP = &events;
        TLSchedule::SP = &schedule;
        world = std::make_unique<engine::World>();
        Loom::Clear();
        TLPluginSDKMgr::Reset();
        TLPluginSDKMgr::Init(system);
        TLAdsManager::SP().Restart();
    }
    void TearDown() override {
        TLAdsManager::SP().Restart();
        TLPluginSDKMgr::Reset();
        Loom::Clear();
        world.reset();
        TLSchedule::SP = nullptr;
        TLEventManager::SP = nullptr;
    }

    // One frame: the Loom runs what was queued.
    void Frame() { world->Frame(1.0f / 60.0f); }
    // `seconds` of scheduler time in steps of `step`.
    void Elapse(float seconds, float step = 0.5f) {
        for (float t = 0; t < seconds - 1e-4f; t += step)
            schedule.Update(step);
    }

    TLEventManager events;
    TLSchedule schedule;
    std::unique_ptr<engine::World> world;
    std::shared_ptr<AdsSystem> system = std::make_shared<AdsSystem>();
};

} // namespace ads_test
