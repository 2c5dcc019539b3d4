/*
 * Passes the game's ad calls on to the shared TLAdsManager, which finds the unit by its ID. Init
 * must come first: it makes the units, lets the manager create and load them, and only then sets
 * the flag that each call tests. Banner calls bring their own ID, while the interstitial and
 * rewarded video use the current IDs of KHADSManager.
 */
#include "sdk/adapters/TLAdsToKHAdsAdpater.h"

#include "sdk/KHADSManager.h"
#include "sdk/ads/TLBannerUnit.h"
#include "sdk/ads/TLInterstitialUnit.h"
#include "sdk/ads/TLRewardedvideoUnit.h"

#include "framework/core/KHHelpUtils.h"

void TLAdsToKHAdsAdpater::Init(const std::string& adsConfig, float scaleFactor, bool isZhAds) {
    if (m_Init) return;
    // The units are made before the manager's Init starts, so they already carry the final IDs
    // when it creates and loads them.
    TLAdsManager::SP().Init(createTLAdsUnit(isZhAds), adsConfig, scaleFactor);
    m_Init = true;
}

TLAdsManager::Units TLAdsToKHAdsAdpater::createTLAdsUnit(bool isZhAds) {
    // The ending is added in place, so "a" becomes "a-zh", and a second call would make it
    // "a-zh-zh". The early return in Init keeps one adapter from doing that.
    if (isZhAds && KHHelpUtils::SystemLanguage() == "zh-cn") {
        // The facade's fields themselves: every later call names the new IDs.
        for (std::string* id : {&KHADSManager::BannerAdsID, &KHADSManager::RectAdsID,
                                &KHADSManager::InterstitialAdsID, &KHADSManager::RewardedvideoAdsID})
            *id += ZhSuffix;
    }
    auto interstitial = std::make_shared<TLInterstitialUnit>(KHADSManager::InterstitialAdsID);
    interstitial->Init(false, -1);
    return {std::make_shared<TLBannerUnit>(KHADSManager::BannerAdsID),
            std::make_shared<TLBannerUnit>(KHADSManager::RectAdsID), interstitial,
            std::make_shared<TLRewardedvideoUnit>(KHADSManager::RewardedvideoAdsID)};
}

void TLAdsToKHAdsAdpater::ShowBanner(const std::string& adsID) {
    if (m_Init) TLAdsManager::SP().ShowAds(adsID);
}

void TLAdsToKHAdsAdpater::ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera) {
    if (m_Init) TLAdsManager::SP().ShowAds(adsID, pos, camera);
}

void TLAdsToKHAdsAdpater::HideBanner(const std::string& adsID) {
    if (m_Init) TLAdsManager::SP().HideAds(adsID);
}

void TLAdsToKHAdsAdpater::ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) {
    if (m_Init) TLAdsManager::SP().ForceUpdatePosition(adsID, x, y);
}

std::int32_t TLAdsToKHAdsAdpater::ShowInterstitial() {
    // Uninitialised shows give an error code rather than silence, as the caller reads the result;
    // the banner calls have none to give.
    if (!m_Init) return ToInt(TLAdsCode::Error);
    return ToInt(TLAdsManager::SP().ShowAds(KHADSManager::InterstitialAdsID));
}

std::int32_t TLAdsToKHAdsAdpater::ShowRewardedVideo() {
    if (!m_Init) return ToInt(TLAdsCode::Error);
    return ToInt(TLAdsManager::SP().ShowAds(KHADSManager::RewardedvideoAdsID));
}

bool TLAdsToKHAdsAdpater::AdsIsPermission(const std::string& adsID) {
    return m_Init && TLAdsManager::SP().AdsIsPermission(adsID);
}

bool TLAdsToKHAdsAdpater::AdsIsReady(const std::string& adsID) {
    return m_Init && TLAdsManager::SP().AdsIsReady(adsID);
}
