#pragma once

#include "sdk/TLAdsCode.h"

#include "framework/core/TLIdentity.h"

#include <cstdint>
#include <memory>
#include <string>

class TLADSPlugin;

// One native ad slot, addressed by its ID. The base loads, retries a failed load every
// m_ReLoadTime seconds until one succeeds, and remembers whether the game wants it on screen;
// the kinds decide how showing works and what their callbacks do. Callbacks arrive on the main
// thread (the ads manager hands them over). A unit owns its timer and subscriptions; they go
// with it (a unit dropped by "RemoveADS" hears nothing more).
class TLAdsUnit : public TLIdentity {
public:
    static constexpr float DefaultReLoadTime = 45;

    TLAdsUnit(std::string adsID, bool isRewardedvideo);
    virtual ~TLAdsUnit() = default;
    TLAdsUnit(const TLAdsUnit&) = delete;
    TLAdsUnit& operator=(const TLAdsUnit&) = delete;

    bool IsRewardedVideoAds() const { return m_IsRewardedVideoAds; }
    const std::string& AdsID() const { return m_AdsID; }
    bool IsFailed() const { return m_IsFailed; }

    // Takes the ads plugin of the moment and makes the native unit.
    void Create();
    void Load();
    void SetReLoadTime(float time) { m_ReLoadTime = time; }
    // The retry timer's callback.
    void _timerLoadAds(float dlt);

    virtual TLAdsCode ShowAds();
    virtual void HideAds();
    virtual bool IsShow() { return m_IsShow; }
    virtual bool AdsIsReady();
    virtual void ForceUpdatePosition(std::int32_t x, std::int32_t y);
    virtual void Destory();
    virtual bool IsPermission();
    virtual void onAdLoaded();
    virtual void onAdFailedToLoad();
    virtual void onAdOpened() {}
    virtual void onAdClosed() {}
    virtual void onAdLeftApplication() {}
    virtual void onAdStarted() {}
    virtual void onAdRewarded(const std::string&) {}
    virtual void onAdCompleted() {}
    virtual void onAdClicked() {}

protected:
    std::string m_AdsID;
    bool m_IsRewardedVideoAds = false;
    // Null until Create, or when the native ads layer is not up: the unit then does nothing.
    std::shared_ptr<TLADSPlugin> m_TLADSPlugin;
    float m_ReLoadTime = DefaultReLoadTime;
    bool m_IsFailed = false;
    bool m_IsShow = false;
};
