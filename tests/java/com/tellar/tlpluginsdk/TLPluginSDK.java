package com.tellar.tlpluginsdk;

import com.lockroom.testing.CallLog;

/**
 * Test double of the native plugin SDK's entry class: records every call and answers as the
 * game expects; TLPluginSDKRemote steers it and makes its callbacks.
 */
public final class TLPluginSDK {
    static volatile TLPluginListener pluginListener;
    static volatile TLADSListener adsListener;

    private TLPluginSDK() {}

    public static void InitTLPluginListener(TLPluginListener listener) {
        CallLog.record("TLPluginSDK.InitTLPluginListener", listener);
        TLPluginSDKRemote.misbehave("InitTLPluginListener");
        pluginListener = listener;
    }

    public static Object InitAds(String adsCfg, float scaleFactor, TLADSListener listener) {
        CallLog.record("TLPluginSDK.InitAds", adsCfg, scaleFactor, listener);
        TLPluginSDKRemote.misbehave("InitAds");
        adsListener = listener;
        return TLPluginSDKRemote.answersNull("InitAds") ? null : new TLADSWrapper();
    }

    public static Object InitAnalysis(String analysisCfg) {
        CallLog.record("TLPluginSDK.InitAnalysis", analysisCfg);
        TLPluginSDKRemote.misbehave("InitAnalysis");
        return TLPluginSDKRemote.answersNull("InitAnalysis") ? null : new TLAnalysisWrapper();
    }

    public static Object InitOtherSDK(String otherSDKCfg) {
        CallLog.record("TLPluginSDK.InitOtherSDK", otherSDKCfg);
        TLPluginSDKRemote.misbehave("InitOtherSDK");
        return TLPluginSDKRemote.answersNull("InitOtherSDK") ? null : new TLOtherSDKWrapper();
    }

    public static void ExiteGame() {
        CallLog.record("TLPluginSDK.ExiteGame");
        TLPluginSDKRemote.misbehave("ExiteGame");
    }

    public static void AgreeUserAgreement() {
        CallLog.record("TLPluginSDK.AgreeUserAgreement");
        TLPluginSDKRemote.misbehave("AgreeUserAgreement");
    }

    public static String GetChannelName() {
        CallLog.record("TLPluginSDK.GetChannelName");
        TLPluginSDKRemote.misbehave("GetChannelName");
        return TLPluginSDKRemote.channelName;
    }
}
