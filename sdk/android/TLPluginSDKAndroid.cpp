/*
 * Starts the Java SDK's services through static methods of one class and keeps a C++ plugin for
 * each. The ads, analysis and other-SDK starts each wrap whatever object Java answers, even none,
 * so a failed start leaves a plugin that does nothing. The two listener proxies are made on first
 * need and kept as members for reuse.
 */
#include "sdk/android/TLPluginSDKAndroid.h"

#include "sdk/android/TLADSPluginAndroid.h"
#include "sdk/android/TLAnalysisPluginAndroid.h"
#include "sdk/android/TLOtherSDKPluginAndroid.h"
#include "sdk/android/Utils.h"

#include "engine/core/Log.h"

TLPluginSDKAndroid::TLPluginSDKAndroid()
    : m_TLPluginSDKJavaClass(engine::JavaClass::Find(Utils::TLPluginSDKClassName)) {}

// Answers an empty object when the class is missing, the call fails or Java returns null. Only the
// last case is warned about here, since there the call itself succeeded.
engine::JavaObject TLPluginSDKAndroid::InitWrapper(const char* method, const char* signature,
                                                   std::initializer_list<engine::JavaValue> args) {
    if (!m_TLPluginSDKJavaClass) return {};
    auto wrapper = m_TLPluginSDKJavaClass->CallStaticObject(method, signature, args);
    if (wrapper && wrapper->IsNull())
        engine::Log::Warning(std::string("TLPluginSDK.") + method +
                             " answered no wrapper: that service stays off");
    return wrapper.value_or(engine::JavaObject());
}

void TLPluginSDKAndroid::InitTLPluginListener() {
    if (!m_TLPluginSDKJavaClass) return;
    // A second call registers the same proxy again; if making it failed, the next call tries once
    // more.
    if (!m_TLPluginListenerAndroid) m_TLPluginListenerAndroid = TLPluginListenerAndroid::Create();
    if (!m_TLPluginListenerAndroid) return;
    m_TLPluginSDKJavaClass->CallStaticVoid("InitTLPluginListener",
                                           "(Lcom/tellar/tlpluginsdk/TLPluginListener;)V",
                                           {m_TLPluginListenerAndroid->Object()});
}

void TLPluginSDKAndroid::InitADS(const std::string& adsCfg, float scaleFactor) {
    if (m_TLPluginSDKJavaClass && !m_TLADSListener) m_TLADSListener = TLADSListener::Create();
    // Without a proxy the ads service is still started, with an empty listener object, so no
    // callbacks reach the game through it.
    const engine::JavaObject listener = m_TLADSListener ? m_TLADSListener->Object() : engine::JavaObject();
    // Each call replaces the plugin. Whoever holds the earlier shared_ptr keeps using the old one
    // until fetching it anew.
    m_TLADSPlugin = std::make_shared<TLADSPluginAndroid>(InitWrapper(
        "InitAds", "(Ljava/lang/String;FLcom/tellar/tlpluginsdk/TLADSListener;)Ljava/lang/Object;",
        {adsCfg, scaleFactor, listener}));
}

void TLPluginSDKAndroid::InitAnalysis(const std::string& analysisCfg) {
    m_TLAnalysisPlugin = std::make_shared<TLAnalysisPluginAndroid>(
        InitWrapper("InitAnalysis", "(Ljava/lang/String;)Ljava/lang/Object;", {analysisCfg}));
}

void TLPluginSDKAndroid::InitOtherSDK(const std::string& otherSDKCfg) {
    m_TLOtherSDKPlugin = std::make_shared<TLOtherSDKPluginAndroid>(
        InitWrapper("InitOtherSDK", "(Ljava/lang/String;)Ljava/lang/Object;", {otherSDKCfg}));
}

void TLPluginSDKAndroid::ExiteGame() {
    if (m_TLPluginSDKJavaClass) m_TLPluginSDKJavaClass->CallStaticVoid("ExiteGame", "()V");
}

void TLPluginSDKAndroid::AgreeUserAgreement() {
    if (m_TLPluginSDKJavaClass) m_TLPluginSDKJavaClass->CallStaticVoid("AgreeUserAgreement", "()V");
}

// An empty name stands for a missing class or a failed call as well.
std::string TLPluginSDKAndroid::ChannelName() {
    if (!m_TLPluginSDKJavaClass) return {};
    return m_TLPluginSDKJavaClass->CallStaticString("GetChannelName", "()Ljava/lang/String;").value_or("");
}

// Filled by InitADS. A non-null answer does not prove that ads work, because the plugin is made
// even without a wrapper.
std::shared_ptr<TLADSPlugin> TLPluginSDKAndroid::TLADSPlugin() {
    return m_TLADSPlugin;
}

std::shared_ptr<TLAnalysisPlugin> TLPluginSDKAndroid::TLAnalysisPlugin() {
    return m_TLAnalysisPlugin;
}

std::shared_ptr<TLOtherSDKPlugin> TLPluginSDKAndroid::TLOtherSDKPlugin() {
    return m_TLOtherSDKPlugin;
}
