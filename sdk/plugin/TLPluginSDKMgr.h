#pragma once

#include "sdk/plugin/ITLADSListener.h"
#include "sdk/plugin/TLSystem.h"

#include <memory>
#include <string>

class TLPluginListener;

// The game's one way to the native plugin SDK: a platform object chosen at start-up, three
// plugins (ads, analytics, other SDKs' custom methods), the channel's name, the exit and
// user-agreement calls, and the two ways back (the ads listener, the tag/data listener).
// Without a system every call does nothing and every query answers empty.
class TLPluginSDKMgr {
public:
    TLPluginSDKMgr() = delete;

    static constexpr const char* SystemIsNullMessage = "System is Null";

    // Stores the system, makes the plugin listener, then registers it natively. A null system
    // is refused with the error "System is Null" and nothing is stored.
    static bool Init(std::shared_ptr<TLSystem> system);
    // Forgets the system, the listeners and the plugins (a new run, tests).
    static void Reset();

    static void InitADS(const std::string& adsCfg, float scaleFactor);
    static void InitAnalysis(const std::string& analysisCfg);
    static void InitOtherSDK(const std::string& otherSDKCfg);
    static void ExiteGame();
    static void AgreeUserAgreement();
    static void SetAppPauseOnBackground(bool pause);

    // Asked of the system at every read: the native side may learn it late.
    static std::string ChannelName();

    // Where the native ads callbacks go; null drops them. Read from any thread; the listener
    // must outlive every callback (the ads manager lives for the run).
    static ITLADSListener* ADSListener();
    static void SetADSListener(ITLADSListener* listener);

    static std::shared_ptr<::TLADSPlugin> TLADSPlugin();
    static std::shared_ptr<::TLAnalysisPlugin> TLAnalysisPlugin();
    static std::shared_ptr<::TLOtherSDKPlugin> TLOtherSDKPlugin();
    // Made by Init; null before. Read from any thread.
    static std::shared_ptr<::TLPluginListener> TLPluginListener();

    static std::shared_ptr<TLSystem> System();
};
