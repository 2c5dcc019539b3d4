package com.tellar.tlpluginsdk;

/** Test double: the generic tag/data callback of the native plugin SDK. */
public interface TLPluginListener {
    void onCallFunc(String tag, String data);
}
