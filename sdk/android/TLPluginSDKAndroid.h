#pragma once

#include "sdk/android/TLADSListener.h"
#include "sdk/android/TLPluginListenerAndroid.h"
#include "sdk/plugin/TLSystem.h"

#include "engine/platform/JavaClass.h"

#include <memory>
#include <optional>

class TLADSPluginAndroid;
class TLAnalysisPluginAndroid;
class TLOtherSDKPluginAndroid;

// The plugin SDK on a phone: the static methods of "com.tellar.tlpluginsdk.TLPluginSDK" over the
// Java bridge. Made on the main thread (it looks the Java class up). A call that throws, or an
// Init call that answers no wrapper, is logged once and leaves that service off.
class TLPluginSDKAndroid : public TLSystem {
public:
    TLPluginSDKAndroid();

    void InitADS(const std::string& adsCfg, float scaleFactor) override;
    void InitAnalysis(const std::string& analysisCfg) override;
    void InitOtherSDK(const std::string& otherSDKCfg) override;
    void InitTLPluginListener() override;
    // SetAppPauseOnBackground keeps the empty default: the phone's SDK has no such call.
    void ExiteGame() override;
    void AgreeUserAgreement() override;

    std::string ChannelName() override;
    std::shared_ptr<::TLADSPlugin> TLADSPlugin() override;
    std::shared_ptr<::TLAnalysisPlugin> TLAnalysisPlugin() override;
    std::shared_ptr<::TLOtherSDKPlugin> TLOtherSDKPlugin() override;

    bool HasJavaClass() const { return m_TLPluginSDKJavaClass.has_value(); }

private:
    // The wrapper an Init call answered; null (logged) when it threw or answered null.
    engine::JavaObject InitWrapper(const char* method, const char* signature,
                                   std::initializer_list<engine::JavaValue> args);

    std::shared_ptr<TLADSPluginAndroid> m_TLADSPlugin;
    std::shared_ptr<TLAnalysisPluginAndroid> m_TLAnalysisPlugin;
    std::shared_ptr<TLOtherSDKPluginAndroid> m_TLOtherSDKPlugin;
    std::optional<engine::JavaClass> m_TLPluginSDKJavaClass;
    // Kept for the run: the native side calls them until the process ends.
    std::optional<TLADSListener> m_TLADSListener;
    std::optional<TLPluginListenerAndroid> m_TLPluginListenerAndroid;
};
