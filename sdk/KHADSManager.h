#pragma once

#include "sdk/IADSAdapter.h"

#include <cstdint>
#include <memory>
#include <string>

// Advertisements for game code. Until an adapter is set every call does nothing, and requests
// answer 0 or false, so the game runs the same without the native ads service.
class KHADSManager {
public:
    KHADSManager() = delete;

    // The event tag of a rewarded video's result (one boolean: whether to grant the reward).
    static constexpr const char* RewardedVideoOver_ADS = "RewardedVideoOverADS";

    // The native ad slot names. Not constants: a real adapter may rename them ("-zh") when it
    // makes its units, and every later call must use the new names.
    static inline std::string BannerAdsID = "banner";
    static inline std::string RectAdsID = "rect";
    static inline std::string InterstitialAdsID = "interstitial";
    static inline std::string RewardedvideoAdsID = "rewardedvideo";

    // The four IDs as the game starts with them (a new run in the same process).
    static void ResetAdsIDs();

    // Replaces the back end; nullptr removes it.
    static void Init(std::shared_ptr<IADSAdapter> adapter);
    static bool HasAdapter();

    static void ShowBanner(const std::string& adsID);
    static void ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera);
    static void HideBanner(const std::string& adsID);
    static void ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y);
    static void PreLoadInterstitial();
    static void PreLoadRewardedVideo();
    static std::int32_t ShowInterstitial();
    static std::int32_t ShowRewardedVideo();
    static bool AdsIsPermission(const std::string& adsID);
    static bool AdsIsReady(const std::string& adsID);

private:
    // A copy for the call: an adapter replaced from inside one of its own calls stays alive.
    static std::shared_ptr<IADSAdapter> Adapter();
    static std::shared_ptr<IADSAdapter>& m_ADSAdapter();
};
