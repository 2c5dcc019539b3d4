#pragma once

#include "engine/platform/JavaProxy.h"

#include <optional>

namespace engine {
class JavaInvocation;
}

// The Java object implementing "com.tellar.tlpluginsdk.TLADSListener": each of the nine ads
// callbacks goes unchanged to TLPluginSDKMgr::ADSListener(), on the thread the SDK calls it on
// (dropped while no listener is set). A callback without an ad id is dropped with one warning.
class TLADSListener {
public:
    // No value (logged) when the bridge cannot make the proxy.
    static std::optional<TLADSListener> Create();

    const engine::JavaObject& Object() const { return m_Proxy.Object(); }

    // Hands one call to the listener; public for what Java calls.
    static void Forward(const engine::JavaInvocation& call);

private:
    explicit TLADSListener(engine::JavaProxy proxy) : m_Proxy(std::move(proxy)) {}

    engine::JavaProxy m_Proxy;
};
