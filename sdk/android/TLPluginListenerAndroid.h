#pragma once

#include "engine/platform/JavaProxy.h"

#include <optional>

namespace engine {
class JavaInvocation;
}

// The Java object implementing "com.tellar.tlpluginsdk.TLPluginListener": "onCallFunc" (tag,
// data) goes to TLPluginSDKMgr::TLPluginListener() on the thread the SDK calls it on. A call
// without a tag is dropped with one warning; a null data text arrives as empty.
class TLPluginListenerAndroid {
public:
    static std::optional<TLPluginListenerAndroid> Create();

    const engine::JavaObject& Object() const { return m_Proxy.Object(); }

    static void Forward(const engine::JavaInvocation& call);

private:
    explicit TLPluginListenerAndroid(engine::JavaProxy proxy) : m_Proxy(std::move(proxy)) {}

    engine::JavaProxy m_Proxy;
};
