/*
 * Passes ad calls on to one replaceable adapter, so callers need not know which back end runs.
 * Until Init sets one, or after Init with null, banner and preload calls do nothing, show calls
 * return 0 and both questions answer false. The ad IDs are changeable values that ResetAdsIDs sets
 * back.
 */
#include "sdk/KHADSManager.h"

#include <utility>

// Created on first use, so it exists even for a call made during static initialisation. The
// reference lets Init replace it.
std::shared_ptr<IADSAdapter>& KHADSManager::m_ADSAdapter() {
    static std::shared_ptr<IADSAdapter> adapter;
    return adapter;
}

std::shared_ptr<IADSAdapter> KHADSManager::Adapter() {
    return m_ADSAdapter();
}

void KHADSManager::Init(std::shared_ptr<IADSAdapter> adapter) {
    m_ADSAdapter() = std::move(adapter);
}

bool KHADSManager::HasAdapter() {
    return m_ADSAdapter() != nullptr;
}

void KHADSManager::ShowBanner(const std::string& adsID) {
    // The local copy keeps the adapter alive through the call, even if Init replaces it meanwhile.
    if (auto adapter = Adapter()) adapter->ShowBanner(adsID);
}

void KHADSManager::ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera) {
    if (auto adapter = Adapter()) adapter->ShowBanner(adsID, pos, camera);
}

void KHADSManager::HideBanner(const std::string& adsID) {
    if (auto adapter = Adapter()) adapter->HideBanner(adsID);
}

void KHADSManager::ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) {
    if (auto adapter = Adapter()) adapter->ForceUpdatePosition(adsID, x, y);
}

void KHADSManager::PreLoadInterstitial() {
    if (auto adapter = Adapter()) adapter->PreLoadInterstitial();
}

void KHADSManager::PreLoadRewardedVideo() {
    if (auto adapter = Adapter()) adapter->PreLoadRewardedVideo();
}

std::int32_t KHADSManager::ShowInterstitial() {
    auto adapter = Adapter();
    return adapter ? adapter->ShowInterstitial() : 0;
}

std::int32_t KHADSManager::ShowRewardedVideo() {
    auto adapter = Adapter();
    return adapter ? adapter->ShowRewardedVideo() : 0;
}

bool KHADSManager::AdsIsPermission(const std::string& adsID) {
    auto adapter = Adapter();
    // False here makes AdsUtils show its refusal dialog instead of a video.
    return adapter && adapter->AdsIsPermission(adsID);
}

bool KHADSManager::AdsIsReady(const std::string& adsID) {
    auto adapter = Adapter();
    return adapter && adapter->AdsIsReady(adsID);
}

void KHADSManager::ResetAdsIDs() {
    BannerAdsID = "banner";
    RectAdsID = "rect";
    InterstitialAdsID = "interstitial";
    RewardedvideoAdsID = "rewardedvideo";
}
