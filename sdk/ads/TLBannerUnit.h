#pragma once

#include "sdk/ads/TLAdsUnit.h"

#include "framework/core/TLEventEntry.h"

// A banner ("banner" or "rect"): shown when wanted, but kept off the screen while an
// interstitial is open, and back afterwards if it is still wanted.
class TLBannerUnit : public TLAdsUnit {
public:
    explicit TLBannerUnit(std::string adsID);

    TLAdsCode ShowAds() override;

    void onInterstitialOpened(const std::string& tag, TLEventArgs args);
    void onInterstitialClosed(const std::string& tag, TLEventArgs args);

private:
    bool m_InterstitialIsShow = false;
};
