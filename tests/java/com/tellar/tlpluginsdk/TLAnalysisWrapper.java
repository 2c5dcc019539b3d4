package com.tellar.tlpluginsdk;

import com.lockroom.testing.CallLog;
import java.util.HashMap;

/** Test double of the analytics wrapper that InitAnalysis answers. */
public final class TLAnalysisWrapper {
    public void CustomEvent(String eventID) {
        CallLog.record("analysis.CustomEvent", eventID);
        TLPluginSDKRemote.misbehave("CustomEvent");
    }

    public void CustomEvent(String eventID, HashMap<Object, Object> parameters) {
        CallLog.record("analysis.CustomEvent", eventID, parameters);
        TLPluginSDKRemote.misbehave("CustomEvent");
    }
}
