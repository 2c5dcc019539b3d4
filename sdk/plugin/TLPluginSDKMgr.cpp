/*
 * Keeps the current system and its listeners in one static state and forwards the game's calls to
 * that system. Init must come before calls that should have an effect. Forwarding takes a shared
 * pointer under the lock and calls through it after the lock is released, so a system may call
 * back into this class, and a Reset on another thread cannot destroy it during the call.
 */
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "sdk/plugin/TLPluginListener.h"

#include "engine/core/Log.h"

#include <atomic>
#include <mutex>

namespace {

struct State {
    std::mutex lock; // the listener is read by callbacks on the native side's threads
    std::shared_ptr<TLSystem> m_System;
    std::shared_ptr<TLPluginListener> m_TLPluginListener;
    // Not owned. Atomic, so an ads callback reads it without taking the lock.
    std::atomic<ITLADSListener*> m_ADSListener{nullptr};
};

State& Shared() {
    static State state;
    return state;
}

} // namespace

bool TLPluginSDKMgr::Init(std::shared_ptr<TLSystem> system) {
    if (!system) {
        engine::Log::Error(SystemIsNullMessage);
        return false;
    }
    {
        std::lock_guard guard(Shared().lock);
        // System and listener change under one lock. A second Init makes a new listener, so
        // handlers added to the earlier one must be registered again.
        Shared().m_System = system;
        Shared().m_TLPluginListener = std::make_shared<::TLPluginListener>();
    }
    // Runs after the listener is stored, so a notification sent during registration can find it.
    // It also runs outside the lock: std::mutex is not recursive, and a system that read
    // TLPluginListener() here would block.
    system->InitTLPluginListener();
    return true;
}

void TLPluginSDKMgr::Reset() {
    std::lock_guard guard(Shared().lock);
    Shared().m_System.reset();
    Shared().m_TLPluginListener.reset();
    Shared().m_ADSListener.store(nullptr);
}

std::shared_ptr<TLSystem> TLPluginSDKMgr::System() {
    std::lock_guard guard(Shared().lock);
    return Shared().m_System;
}

void TLPluginSDKMgr::InitADS(const std::string& adsCfg, float scaleFactor) {
    if (auto system = System()) system->InitADS(adsCfg, scaleFactor);
}

void TLPluginSDKMgr::InitAnalysis(const std::string& analysisCfg) {
    if (auto system = System()) system->InitAnalysis(analysisCfg);
}

void TLPluginSDKMgr::InitOtherSDK(const std::string& otherSDKCfg) {
    if (auto system = System()) system->InitOtherSDK(otherSDKCfg);
}

void TLPluginSDKMgr::ExiteGame() {
    if (auto system = System()) system->ExiteGame();
}

void TLPluginSDKMgr::AgreeUserAgreement() {
    if (auto system = System()) system->AgreeUserAgreement();
}

void TLPluginSDKMgr::SetAppPauseOnBackground(bool pause) {
    if (auto system = System()) system->SetAppPauseOnBackground(pause);
}

std::string TLPluginSDKMgr::ChannelName() {
    auto system = System();
    return system ? system->ChannelName() : std::string();
}

ITLADSListener* TLPluginSDKMgr::ADSListener() {
    return Shared().m_ADSListener.load();
}

void TLPluginSDKMgr::SetADSListener(ITLADSListener* listener) {
    Shared().m_ADSListener.store(listener);
}

// Null has two causes: there is no system, or the system has no ads plugin yet.
std::shared_ptr<TLADSPlugin> TLPluginSDKMgr::TLADSPlugin() {
    auto system = System();
    return system ? system->TLADSPlugin() : nullptr;
}

std::shared_ptr<TLAnalysisPlugin> TLPluginSDKMgr::TLAnalysisPlugin() {
    auto system = System();
    return system ? system->TLAnalysisPlugin() : nullptr;
}

std::shared_ptr<TLOtherSDKPlugin> TLPluginSDKMgr::TLOtherSDKPlugin() {
    auto system = System();
    return system ? system->TLOtherSDKPlugin() : nullptr;
}

std::shared_ptr<TLPluginListener> TLPluginSDKMgr::TLPluginListener() {
    std::lock_guard guard(Shared().lock);
    return Shared().m_TLPluginListener;
}
