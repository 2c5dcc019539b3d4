/*
 * Passes each request to the ads plugin under the unit's ID, and keeps the retry cycle running.
 * Create fetches the plugin, so it has to come before Load or any other call that should reach the
 * native side. The outcome of a load comes back through onAdLoaded or onAdFailedToLoad, which
 * cancel or arm the timer that calls Load again.
 */
#include "sdk/ads/TLAdsUnit.h"

#include "sdk/plugin/TLADSPlugin.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "framework/core/TLSchedule.h"

TLAdsUnit::TLAdsUnit(std::string adsID, bool isRewardedvideo)
    : m_AdsID(std::move(adsID)), m_IsRewardedVideoAds(isRewardedvideo) {}

void TLAdsUnit::Create() {
    m_TLADSPlugin = TLPluginSDKMgr::TLADSPlugin();
    if (m_TLADSPlugin) m_TLADSPlugin->Create(m_AdsID);
}

void TLAdsUnit::Load() {
    if (m_TLADSPlugin) m_TLADSPlugin->LoadAds(m_AdsID);
}

void TLAdsUnit::_timerLoadAds(float) {
    Load();
}

// Only records the wish and answers None; the derived kinds override it to make the native call.
TLAdsCode TLAdsUnit::ShowAds() {
    m_IsShow = true;
    return TLAdsCode::None;
}

void TLAdsUnit::HideAds() {
    m_IsShow = false;
    if (m_TLADSPlugin) m_TLADSPlugin->HideAds(m_AdsID);
}

bool TLAdsUnit::AdsIsReady() {
    return m_TLADSPlugin && m_TLADSPlugin->AdsIsReady(m_AdsID);
}

void TLAdsUnit::ForceUpdatePosition(std::int32_t x, std::int32_t y) {
    if (m_TLADSPlugin) m_TLADSPlugin->ForceUpdatePosition(m_AdsID, x, y);
}

void TLAdsUnit::Destory() {
    if (m_TLADSPlugin) m_TLADSPlugin->Destory(m_AdsID);
}

bool TLAdsUnit::IsPermission() {
    return m_TLADSPlugin && m_TLADSPlugin->IsPermission(m_AdsID);
}

void TLAdsUnit::onAdLoaded() {
    m_IsFailed = false;
    // Handler and owner match the pair added in onAdFailedToLoad, so a retry still pending is
    // cancelled.
    if (TLSchedule::SP)
        TLSchedule::SP->RemoveSchedule(TLLoopHandler::Bind<&TLAdsUnit::_timerLoadAds>(this), this);
}

void TLAdsUnit::onAdFailedToLoad() {
    m_IsFailed = true;
    // Adding it again restarts its countdown: one timer, due m_ReLoadTime after the latest failure.
    if (TLSchedule::SP)
        TLSchedule::SP->AddScheduleTimer(TLLoopHandler::Bind<&TLAdsUnit::_timerLoadAds>(this), this,
                                         m_ReLoadTime, false);
}
