/*
 * Answers OK at once for both kinds of ad, and raises a granted result for a rewarded video,
 * provided an event bus exists.
 */
#include "sdk/AdsDebug.h"

#include "sdk/KHADSManager.h"
#include "sdk/TLAdsCode.h"

#include "framework/core/TLEventManager.h"

#include <array>

std::int32_t AdsDebug::ShowInterstitial() {
    return ToInt(TLAdsCode::OK);
}

std::int32_t AdsDebug::ShowRewardedVideo() {
    if (TLEventManager::SP) {
        const std::array<engine::Variant, 1> granted{engine::Variant(true)};
        TLEventManager::SP->ExecuteEvent(KHADSManager::RewardedVideoOver_ADS, granted);
    }
    return ToInt(TLAdsCode::OK);
}
