#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace engine {
class Camera;
}

// The advertisement back end behind KHADSManager. The int32 results are TLAdsCode values.
class IADSAdapter {
public:
    virtual ~IADSAdapter() = default;

    virtual void ShowBanner(const std::string& adsID) = 0;
    // `pos` is placed through `camera` (which may be null) into screen pixels.
    virtual void ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera) = 0;
    virtual void HideBanner(const std::string& adsID) = 0;
    virtual void ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) = 0;
    virtual void PreLoadInterstitial() = 0;
    virtual void PreLoadRewardedVideo() = 0;
    virtual std::int32_t ShowInterstitial() = 0;
    virtual std::int32_t ShowRewardedVideo() = 0;
    virtual bool AdsIsPermission(const std::string& adsID) = 0;
    virtual bool AdsIsReady(const std::string& adsID) = 0;
};
