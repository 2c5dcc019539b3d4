#pragma once

#include "sdk/plugin/TLSystem.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

class TLADSPluginDesktop;
class TLAnalysisPluginDesktop;
class TLOtherSDKPluginDesktop;

// The plugin SDK where there is no Java side (the desktop): it answers every call, permits and
// loads no ads, and writes each call to the trace as an "sdk" entry. Configuration texts and the
// data of custom methods (a user id) never go into an entry: only their sizes do.
class TLPluginSDKDesktop : public TLSystem {
public:
    static constexpr const char* TraceType = "sdk";
    static constexpr const char* DefaultChannelName = "desktop";

    // The channel this desktop build reports (`--channel`).
    static void SetChannelName(std::string name);
    static const std::string& ConfiguredChannelName();

    void InitADS(const std::string& adsCfg, float scaleFactor) override;
    void InitAnalysis(const std::string& analysisCfg) override;
    void InitOtherSDK(const std::string& otherSDKCfg) override;
    void InitTLPluginListener() override;
    void SetAppPauseOnBackground(bool pause) override;
    // Leaving the game is the native layer's: here it ends the run.
    void ExiteGame() override;
    void AgreeUserAgreement() override;

    std::string ChannelName() override;
    std::shared_ptr<::TLADSPlugin> TLADSPlugin() override;
    std::shared_ptr<::TLAnalysisPlugin> TLAnalysisPlugin() override;
    std::shared_ptr<::TLOtherSDKPlugin> TLOtherSDKPlugin() override;

    // One "sdk" trace entry for `call` with `fields`.
    static void Trace(const char* call, nlohmann::json fields = nlohmann::json::object());

private:
    std::shared_ptr<TLADSPluginDesktop> m_TLADSPlugin;
    std::shared_ptr<TLAnalysisPluginDesktop> m_TLAnalysisPlugin;
    std::shared_ptr<TLOtherSDKPluginDesktop> m_TLOtherSDKPlugin;
};
