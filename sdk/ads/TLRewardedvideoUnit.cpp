/*
 * Gates the video behind two plugin queries and reports its result as an event. Closing loads the
 * next video, whether or not a reward came.
 */
#include "sdk/ads/TLRewardedvideoUnit.h"

#include "sdk/ads/TLAdsManager.h"
#include "sdk/plugin/TLADSPlugin.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "framework/core/TLEventManager.h"

#include "engine/core/Variant.h"

#include <array>

TLAdsCode TLRewardedvideoUnit::ShowAds() {
    // Permission is asked first, so a unit lacking both answers NoPermission. Both queries are
    // false without a plugin, which guards the call below.
    if (!IsPermission()) return TLAdsCode::NoPermission;
    if (!AdsIsReady()) return TLAdsCode::NoReady;
    m_TLADSPlugin->ShowAds(m_AdsID);
    return TLAdsCode::OK;
}

void TLRewardedvideoUnit::onAdStarted() {
    TLPluginSDKMgr::SetAppPauseOnBackground(true);
}

void TLRewardedvideoUnit::onAdClosed() {
    TLPluginSDKMgr::SetAppPauseOnBackground(false);
    Load();
}

void TLRewardedvideoUnit::onAdRewarded(const std::string& type) {
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> args{engine::Variant(type == CompleteType)};
    TLEventManager::SP->ExecuteEvent(TLAdsManager::RewardedVideoOverADS, args);
}
