/*
 * Answers the plugin calls on the desktop by tracing them and handing out desktop plugin objects.
 * An Init call makes its plugin, and the matching getter returns null until then. The channel name
 * is shared by the whole process and read at each query, so a later SetChannelName shows at once.
 */
#include "sdk/plugin/TLPluginSDKDesktop.h"

#include "sdk/plugin/TLADSPluginDesktop.h"
#include "sdk/plugin/TLAnalysisPluginDesktop.h"
#include "sdk/plugin/TLOtherSDKPluginDesktop.h"

#include "engine/core/Application.h"
#include "engine/core/Trace.h"

namespace {

// Built on first use, so it does not depend on the order of static initialisation. No lock guards
// the string: set it before other threads read it.
std::string& ChannelSetting() {
    static std::string name = TLPluginSDKDesktop::DefaultChannelName;
    return name;
}

} // namespace

void TLPluginSDKDesktop::SetChannelName(std::string name) {
    ChannelSetting() = std::move(name);
}

const std::string& TLPluginSDKDesktop::ConfiguredChannelName() {
    return ChannelSetting();
}

void TLPluginSDKDesktop::Trace(const char* call, nlohmann::json fields) {
    if (!engine::Trace::Enabled()) return;
    // Written after the caller's fields, so a field named "call" would be overwritten.
    fields["call"] = call;
    engine::Trace::Emit(TraceType, std::move(fields));
}

void TLPluginSDKDesktop::InitADS(const std::string& adsCfg, float scaleFactor) {
    // The entry says "InitAds", spelled unlike the method.
    Trace("InitAds", {{"bytes", adsCfg.size()}, {"scaleFactor", scaleFactor}});
    m_TLADSPlugin = std::make_shared<TLADSPluginDesktop>();
}

void TLPluginSDKDesktop::InitAnalysis(const std::string& analysisCfg) {
    Trace("InitAnalysis", {{"bytes", analysisCfg.size()}});
    m_TLAnalysisPlugin = std::make_shared<TLAnalysisPluginDesktop>();
}

void TLPluginSDKDesktop::InitOtherSDK(const std::string& otherSDKCfg) {
    Trace("InitOtherSDK", {{"bytes", otherSDKCfg.size()}});
    m_TLOtherSDKPlugin = std::make_shared<TLOtherSDKPluginDesktop>();
}

void TLPluginSDKDesktop::InitTLPluginListener() {
    Trace("InitTLPluginListener");
}

void TLPluginSDKDesktop::SetAppPauseOnBackground(bool pause) {
    Trace("SetAppPauseOnBackground", {{"pause", pause}});
}

void TLPluginSDKDesktop::ExiteGame() {
    // Traced before the quit request, so the entry precedes whatever the shutdown writes.
    Trace("ExiteGame");
    engine::Application::Quit();
}

void TLPluginSDKDesktop::AgreeUserAgreement() {
    Trace("AgreeUserAgreement");
}

std::string TLPluginSDKDesktop::ChannelName() {
    Trace("GetChannelName", {{"answer", ChannelSetting()}});
    return ChannelSetting();
}

std::shared_ptr<TLADSPlugin> TLPluginSDKDesktop::TLADSPlugin() {
    return m_TLADSPlugin;
}

std::shared_ptr<TLAnalysisPlugin> TLPluginSDKDesktop::TLAnalysisPlugin() {
    return m_TLAnalysisPlugin;
}

std::shared_ptr<TLOtherSDKPlugin> TLPluginSDKDesktop::TLOtherSDKPlugin() {
    return m_TLOtherSDKPlugin;
}
