#pragma once

#include "sdk/IADSAdapter.h"

// An ads back end for runs without the native SDK: everything is permitted and ready, nothing
// is shown, and every rewarded video is granted at once.
class AdsDebug : public IADSAdapter {
public:
    void ShowBanner(const std::string&) override {}
    void ShowBanner(const std::string&, engine::Vec2, engine::Camera*) override {}
    void HideBanner(const std::string&) override {}
    void ForceUpdatePosition(const std::string&, std::int32_t, std::int32_t) override {}
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    std::int32_t ShowInterstitial() override;
    // Raises the rewarded-video result (true) on the event bus before it returns.
    std::int32_t ShowRewardedVideo() override;
    bool AdsIsPermission(const std::string&) override { return true; }
    bool AdsIsReady(const std::string&) override { return true; }
};
