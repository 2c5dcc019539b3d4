#pragma once

#include "sdk/ads/TLAdsUnit.h"

// The rewarded video: shown only when permitted and loaded; its reward callback becomes the
// "RewardedVideoOverADS" event, true exactly for the reward type "complete".
class TLRewardedvideoUnit : public TLAdsUnit {
public:
    static constexpr const char* CompleteType = "complete";

    explicit TLRewardedvideoUnit(std::string adsID) : TLAdsUnit(std::move(adsID), true) {}

    TLAdsCode ShowAds() override;
    void onAdStarted() override;
    void onAdClosed() override;
    void onAdRewarded(const std::string& type) override;
};
