/*
 * Receives the Java plugin callback and passes its tag and data to the C++ listener. Create ties
 * the proxy to Forward, which runs on the calling thread.
 */
#include "sdk/android/TLPluginListenerAndroid.h"

#include "sdk/android/Utils.h"
#include "sdk/plugin/TLPluginListener.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/JavaInvocation.h"

std::optional<TLPluginListenerAndroid> TLPluginListenerAndroid::Create() {
    auto proxy =
        engine::JavaProxy::Create(Utils::TLPluginListenerClassName, &TLPluginListenerAndroid::Forward);
    if (!proxy) return std::nullopt;
    return TLPluginListenerAndroid(std::move(*proxy));
}

void TLPluginListenerAndroid::Forward(const engine::JavaInvocation& call) {
    // Other methods called on the proxy are ignored silently.
    if (call.Method() != "onCallFunc") return;
    const auto tag = call.Text(0);
    if (!tag) {
        engine::MainThreadQueue::Warning("TLPluginListenerAndroid: onCallFunc without a tag was dropped");
        return;
    }
    // With no listener set, the call is dropped without a warning.
    if (auto listener = TLPluginSDKMgr::TLPluginListener())
        listener->onCallFunc(*tag, call.Text(1).value_or(""));
}
