#pragma once

#include <string>

// The native ads callbacks, each naming its ad unit. They may arrive on any thread.
class ITLADSListener {
public:
    virtual ~ITLADSListener() = default;

    virtual void onAdLoaded(const std::string& adsID) = 0;
    virtual void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) = 0;
    virtual void onAdStarted(const std::string& adsID) = 0;
    virtual void onAdOpened(const std::string& adsID) = 0;
    virtual void onAdClosed(const std::string& adsID) = 0;
    virtual void onAdLeftApplication(const std::string& adsID) = 0;
    virtual void onAdRewarded(const std::string& adsID, const std::string& type, float amount) = 0;
    virtual void onAdCompleted(const std::string& adsID) = 0;
    virtual void onAdClicked(const std::string& adsID) = 0;
};
