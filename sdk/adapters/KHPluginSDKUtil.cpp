#include "sdk/adapters/KHPluginSDKUtil.h"

#include "sdk/KHADSManager.h"
#include "sdk/KHAnalysis.h"
#include "sdk/adapters/KHAnalysisAdpater.h"
#include "sdk/adapters/TLAdsToKHAdsAdpater.h"
#include "sdk/android/TLPluginSDKAndroid.h"
#include "sdk/plugin/TLPluginSDKDesktop.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "framework/core/TLDirector.h"
#include "framework/core/TLEncrypt.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaVm.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"

void KHPluginSDKUtil::Init(const std::string& key) {
    // Must precede the first ReadConfig, which decrypts with this field.
    m_Key.assign(key.begin(), key.end());
    TLPluginSDKMgr::Init(MakeSystem());
    if (const auto other = ReadConfig(OtherSDKCfg)) {
        TLPluginSDKMgr::InitOtherSDK(*other);
        // The back key hands leaving the game to the native layer.
        TLDirector::EscapeButtonMethod.Add(EscapeButtonHandle::Bind<&TLPluginSDKMgr::ExiteGame>());
    }
    if (const auto analytics = ReadConfig(AnalyticsCfg)) {
        TLPluginSDKMgr::InitAnalysis(*analytics);
        KHAnalysis::Init(std::make_unique<KHAnalysisAdpater>());
    }
    // Without a director there is nothing to run the routine, and ads are not started.
    if (TLDirector::SP) TLDirector::SP->StartRoutine(InitAdsLater(), "KHPluginSDKUtil.InitAds");
}

std::shared_ptr<TLSystem> KHPluginSDKUtil::MakeSystem() {
    if (engine::JavaVm::Available()) return std::make_shared<TLPluginSDKAndroid>();
    return std::make_shared<TLPluginSDKDesktop>();
}

void KHPluginSDKUtil::SetAdsStandIn(std::shared_ptr<IADSAdapter> standIn) {
    m_AdsStandIn = std::move(standIn);
}

// Both failures give no value, but only a failed decryption is logged, so a build may leave a
// service out quietly.
std::optional<std::string> KHPluginSDKUtil::ReadConfig(const char* resource) {
    const auto bytes = engine::Resources::LoadBytes(resource);
    if (!bytes) return std::nullopt;
    auto text = TLEncrypt::DecryptToString(TLEncrypt::AsBytes(*bytes), m_Key);
    if (!text)
        engine::Log::Error(
            std::string(resource) +
            ": does not decrypt with the launcher's key (damaged, or written with another key); "
            "that service stays off");
    return text;
}

engine::Routine KHPluginSDKUtil::InitAdsLater() {
    co_await engine::Wait::Seconds(AdsDelaySeconds);
    InitAds();
}

void KHPluginSDKUtil::InitAds() {
    const auto bytes = engine::Resources::LoadBytes(ADSCfg);
    // What the resource is, never what it says.
    engine::Log::Info(std::string(ADSCfg) +
                      (bytes ? " (" + std::to_string(bytes->size()) + " bytes)" : " (none)"));
    if (!bytes) return;
    const auto adsConfig = ReadConfig(ADSCfg);
    if (!adsConfig) return;
    if (m_AdsStandIn) {
        KHADSManager::Init(m_AdsStandIn);
        return;
    }
    // The scale is inverted below, so zero, a negative value or no director falls back to 1. A UI
    // scale of 2 gives the adapter 0.5.
    const float uiScale = TLDirector::SP && TLDirector::SP->UIScale() > 0 ? TLDirector::SP->UIScale() : 1.0f;
    // True on every platform but Android; the system language is tested later, when the units are
    // made.
    const bool isZhAds = engine::Platform::GetRuntimePlatform() != engine::RuntimePlatform::Android;
    auto adapter = std::make_shared<TLAdsToKHAdsAdpater>();
    adapter->Init(*adsConfig, 1 / uiScale, isZhAds);
    KHADSManager::Init(adapter);
}
