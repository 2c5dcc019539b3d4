/*
 * Runs the interval clock of the full-screen ad and decides when a show may go to the plugin. Init
 * picks the mode and starts the per-frame clock; after that either ShowAds or the clock itself
 * calls _showInterstitial. Opening and closing are broadcast as events, and closing also loads the
 * next ad.
 */
#include "sdk/ads/TLInterstitialUnit.h"

#include "sdk/ads/TLAdsManager.h"
#include "sdk/plugin/TLADSPlugin.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "framework/core/TLEventManager.h"
#include "framework/core/TLSchedule.h"

void TLInterstitialUnit::Init(bool autoShow, float time) {
    m_TimeFullAuto = autoShow;
    m_FullTime = time;
    if (time <= 0) return;
    m_Timing = true;
    if (TLSchedule::SP)
        TLSchedule::SP->AddScheduleEntry(TLLoopHandler::Bind<&TLInterstitialUnit::_interstitialTime>(this),
                                         this);
}

TLAdsCode TLInterstitialUnit::ShowAds() {
    if (m_TimeFullAuto) return TLAdsCode::None;
    if (m_FullTime <= 0) return _showInterstitial();
    if (!m_TimeFull) return TLAdsCode::None;
    // The interval is used up only by a show that went out; after NoReady m_TimeFull stays set, so
    // the next request may try at once.
    const TLAdsCode code = _showInterstitial();
    if (code == TLAdsCode::OK) {
        m_TimeFull = false;
        m_Timing = true;
    }
    return code;
}

TLAdsCode TLInterstitialUnit::_showInterstitial() {
    if (!AdsIsReady()) return TLAdsCode::NoReady;
    // AdsIsReady is true only with a plugin, so the pointer needs no check here.
    m_TLADSPlugin->ShowAds(m_AdsID);
    return TLAdsCode::OK;
}

void TLInterstitialUnit::_interstitialTime(float dlt) {
    if (!m_Timing) return;
    m_CurTime += dlt;
    if (m_CurTime < m_FullTime) return;
    // Manual mode with m_FullTime 60: once the frames add up to 60, the flag is set and the clock
    // stops at 0 until ShowAds succeeds.
    if (!m_TimeFullAuto) {
        m_TimeFull = true;
        m_Timing = false;
        m_CurTime = 0;
        return;
    }
    // Automatic: a failed load or a refused show keeps the clock full, so the next frame tries again.
    if (m_IsFailed || _showInterstitial() != TLAdsCode::OK) return;
    m_CurTime = 0;
}

void TLInterstitialUnit::onAdOpened() {
    TLPluginSDKMgr::SetAppPauseOnBackground(true);
    if (TLEventManager::SP) TLEventManager::SP->ExecuteEvent(TLAdsManager::InterstitialOpened);
}

void TLInterstitialUnit::onAdClosed() {
    TLPluginSDKMgr::SetAppPauseOnBackground(false);
    if (TLEventManager::SP) TLEventManager::SP->ExecuteEvent(TLAdsManager::InterstitialClosed);
    Load();
}
