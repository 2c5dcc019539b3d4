package com.tellar.tlpluginsdk;

import com.lockroom.testing.CallLog;

/** Test double of the ads wrapper that InitAds answers. */
public final class TLADSWrapper {
    public void Create(String name) {
        CallLog.record("ads.Create", name);
        TLPluginSDKRemote.misbehave("Create");
    }

    public void LoadAds(String name) {
        CallLog.record("ads.LoadAds", name);
        TLPluginSDKRemote.misbehave("LoadAds");
    }

    public void ShowAds(String name) {
        CallLog.record("ads.ShowAds", name);
        TLPluginSDKRemote.misbehave("ShowAds");
    }

    public void HideAds(String name) {
        CallLog.record("ads.HideAds", name);
        TLPluginSDKRemote.misbehave("HideAds");
    }

    public boolean AdsIsReady(String name) {
        CallLog.record("ads.AdsIsReady", name);
        TLPluginSDKRemote.misbehave("AdsIsReady");
        return TLPluginSDKRemote.ready;
    }

    public void ForceUpdatePosition(String name, int x, int y) {
        CallLog.record("ads.ForceUpdatePosition", name, x, y);
        TLPluginSDKRemote.misbehave("ForceUpdatePosition");
    }

    public void Destory(String name) {
        CallLog.record("ads.Destory", name);
        TLPluginSDKRemote.misbehave("Destory");
    }

    public boolean IsPermission(String name) {
        CallLog.record("ads.IsPermission", name);
        TLPluginSDKRemote.misbehave("IsPermission");
        return TLPluginSDKRemote.permission;
    }
}
