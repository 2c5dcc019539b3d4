#pragma once

#include "sdk/ads/TLAdsUnit.h"

// The full-screen ad. With an interval (m_FullTime > 0) a manual request shows only once the
// interval has elapsed since the last show; in automatic mode it shows by itself every interval
// and manual requests are ignored. While it is open the game is told (banners step aside).
class TLInterstitialUnit : public TLAdsUnit {
public:
    explicit TLInterstitialUnit(std::string adsID) : TLAdsUnit(std::move(adsID), false) {}

    void Init(bool autoShow, float time);

    TLAdsCode ShowAds() override;
    void onAdOpened() override;
    void onAdClosed() override;

    // Every frame while an interval is set.
    void _interstitialTime(float dlt);

    bool IsTimeFull() const { return m_TimeFull; }

private:
    TLAdsCode _showInterstitial();

    bool m_TimeFullAuto = false;
    float m_FullTime = 0;
    bool m_Timing = false;
    float m_CurTime = 0;
    bool m_TimeFull = false;
};
