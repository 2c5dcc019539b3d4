package com.tellar.tlpluginsdk;

/** Test double: the ads callbacks the native plugin SDK makes. */
public interface TLADSListener {
    void onAdLoaded(String adsID);

    void onAdFailedToLoad(String adsID, String errorReason);

    void onAdStarted(String adsID);

    void onAdOpened(String adsID);

    void onAdClosed(String adsID);

    void onAdLeftApplication(String adsID);

    void onAdRewarded(String adsID, String type, float amount);

    void onAdCompleted(String adsID);

    void onAdClicked(String adsID);
}
