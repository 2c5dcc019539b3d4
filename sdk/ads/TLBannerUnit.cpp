/*
 * Keeps two facts apart, whether the game wants the banner and whether an interstitial is open,
 * and touches the native ad only as both allow. The interstitial unit raises the two events heard
 * here.
 */
#include "sdk/ads/TLBannerUnit.h"

#include "sdk/ads/TLAdsManager.h"
#include "sdk/plugin/TLADSPlugin.h"

#include "framework/core/TLEventManager.h"

TLBannerUnit::TLBannerUnit(std::string adsID) : TLAdsUnit(std::move(adsID), false) {
    // Without an event bus at construction the unit never learns of interstitials and shows
    // whenever asked.
    if (!TLEventManager::SP) return;
    TLEventManager::SP->AddEvent(
        TLAdsManager::InterstitialOpened,
        [this](const std::string& tag, TLEventArgs args) { onInterstitialOpened(tag, args); }, this);
    TLEventManager::SP->AddEvent(
        TLAdsManager::InterstitialClosed,
        [this](const std::string& tag, TLEventArgs args) { onInterstitialClosed(tag, args); }, this);
}

TLAdsCode TLBannerUnit::ShowAds() {
    m_IsShow = true;
    // A request made while an interstitial is open is only remembered; onInterstitialClosed then
    // carries it out.
    if (!m_InterstitialIsShow && m_TLADSPlugin) m_TLADSPlugin->ShowAds(m_AdsID);
    return TLAdsCode::None;
}

void TLBannerUnit::onInterstitialOpened(const std::string&, TLEventArgs) {
    m_InterstitialIsShow = true;
    // The wish to be shown stays: the banner comes back when the interstitial closes.
    if (m_IsShow && m_TLADSPlugin) m_TLADSPlugin->HideAds(m_AdsID);
}

void TLBannerUnit::onInterstitialClosed(const std::string&, TLEventArgs) {
    m_InterstitialIsShow = false;
    if (m_IsShow && m_TLADSPlugin) m_TLADSPlugin->ShowAds(m_AdsID);
}
