#pragma once

#include "sdk/IADSAdapter.h"
#include "sdk/ads/TLAdsManager.h"

#include <string>

// The real ads back end of KHADSManager: the four units of the game over TLAdsManager. Until
// its Init has run, shows answer Error and queries false.
class TLAdsToKHAdsAdpater : public IADSAdapter {
public:
    static constexpr const char* ZhSuffix = "-zh";

    // Once: a second call changes nothing. With `isZhAds` and the system language "zh-cn" the
    // four ad IDs of KHADSManager get the ending "-zh" before the units are made.
    void Init(const std::string& adsConfig, float scaleFactor, bool isZhAds);
    bool IsInit() const { return m_Init; }

    void ShowBanner(const std::string& adsID) override;
    void ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera) override;
    void HideBanner(const std::string& adsID) override;
    void ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) override;
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    std::int32_t ShowInterstitial() override;
    std::int32_t ShowRewardedVideo() override;
    bool AdsIsPermission(const std::string& adsID) override;
    bool AdsIsReady(const std::string& adsID) override;

    // The units in the order they are made: banner, rect, interstitial (manual, no interval),
    // rewarded video.
    static TLAdsManager::Units createTLAdsUnit(bool isZhAds);

private:
    bool m_Init = false;
};
