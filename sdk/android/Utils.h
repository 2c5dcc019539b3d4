#pragma once

// The Java class names of the native plugin SDK.
class Utils {
public:
    static constexpr const char* TLPluginSDKClassName = "com.tellar.tlpluginsdk.TLPluginSDK";
    static constexpr const char* TLADSListenerClassName = "com.tellar.tlpluginsdk.TLADSListener";
    static constexpr const char* TLPluginListenerClassName = "com.tellar.tlpluginsdk.TLPluginListener";
};
