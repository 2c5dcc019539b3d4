#pragma once

#include <memory>
#include <string>

class TLADSPlugin;
class TLAnalysisPlugin;
class TLOtherSDKPlugin;

// The platform object behind TLPluginSDKMgr: the phone's native plugin SDK, or a stand-in where
// there is none. Each Init call replaces the matching plugin object; a plugin read before its
// Init call is null, and callers treat that as a missing service.
class TLSystem {
public:
    virtual ~TLSystem() = default;

    virtual void InitADS(const std::string& adsCfg, float scaleFactor) = 0;
    virtual void InitAnalysis(const std::string& analysisCfg) = 0;
    virtual void InitOtherSDK(const std::string& otherSDKCfg) = 0;
    virtual void InitTLPluginListener() = 0;
    virtual void SetAppPauseOnBackground(bool) {}
    virtual void ExiteGame() {}
    virtual void AgreeUserAgreement() {}

    virtual std::string ChannelName() = 0;
    virtual std::shared_ptr<::TLADSPlugin> TLADSPlugin() = 0;
    virtual std::shared_ptr<::TLAnalysisPlugin> TLAnalysisPlugin() = 0;
    virtual std::shared_ptr<::TLOtherSDKPlugin> TLOtherSDKPlugin() = 0;
};
