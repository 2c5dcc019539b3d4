package com.tellar.tlpluginsdk;

import com.lockroom.testing.CallLog;

/** Test double of the other-SDK wrapper that InitOtherSDK answers. */
public final class TLOtherSDKWrapper {
    public void CustomMethod(String sdkName, String methodName) {
        CallLog.record("other.CustomMethod", sdkName, methodName);
        TLPluginSDKRemote.misbehave("CustomMethod");
    }

    public void CustomMethod(String sdkName, String methodName, String[] methodData) {
        CallLog.record("other.CustomMethod", sdkName, methodName, methodData);
        TLPluginSDKRemote.misbehave("CustomMethod");
    }
}
