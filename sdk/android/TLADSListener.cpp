/*
 * Turns calls arriving from Java by method name into calls on the C++ ads listener. Create makes
 * the proxy that routes to Forward, and Forward finds the method in a table of handlers, checks
 * the ad ID and runs the handler. Nothing here changes threads, so handlers run on the caller's
 * thread.
 */
#include "sdk/android/TLADSListener.h"

#include "sdk/android/Utils.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/JavaInvocation.h"

#include <functional>
#include <map>
#include <string>

namespace {

using Callback = std::function<void(ITLADSListener&, const std::string& id, const engine::JavaInvocation&)>;

// A null or missing text argument becomes an empty string, so the listener still gets its
// callback.
std::string TextOrEmpty(const engine::JavaInvocation& call, std::size_t index) {
    return call.Text(index).value_or(std::string());
}

// Built on the first call and constant afterwards; the language makes that initialization
// thread-safe, so callbacks on different threads can share the table.
const std::map<std::string, Callback, std::less<>>& Callbacks() {
    static const std::map<std::string, Callback, std::less<>> callbacks = {
        {"onAdLoaded", [](ITLADSListener& l, const std::string& id, const auto&) { l.onAdLoaded(id); }},
        {"onAdFailedToLoad", [](ITLADSListener& l, const std::string& id,
                                const auto& call) { l.onAdFailedToLoad(id, TextOrEmpty(call, 1)); }},
        {"onAdStarted", [](ITLADSListener& l, const std::string& id, const auto&) { l.onAdStarted(id); }},
        {"onAdOpened", [](ITLADSListener& l, const std::string& id, const auto&) { l.onAdOpened(id); }},
        {"onAdClosed", [](ITLADSListener& l, const std::string& id, const auto&) { l.onAdClosed(id); }},
        {"onAdLeftApplication",
         [](ITLADSListener& l, const std::string& id, const auto&) { l.onAdLeftApplication(id); }},
        {"onAdRewarded",
         [](ITLADSListener& l, const std::string& id, const auto& call) {
             // Argument 0 is the ad ID, 1 the reward type and 2 the amount, which counts as 0 when
             // absent.
             l.onAdRewarded(id, TextOrEmpty(call, 1), static_cast<float>(call.Number(2).value_or(0)));
         }},
        {"onAdCompleted", [](ITLADSListener& l, const std::string& id, const auto&) { l.onAdCompleted(id); }},
        {"onAdClicked", [](ITLADSListener& l, const std::string& id, const auto&) { l.onAdClicked(id); }},
    };
    return callbacks;
}

} // namespace

std::optional<TLADSListener> TLADSListener::Create() {
    auto proxy = engine::JavaProxy::Create(Utils::TLADSListenerClassName, &TLADSListener::Forward);
    if (!proxy) return std::nullopt;
    return TLADSListener(std::move(*proxy));
}

void TLADSListener::Forward(const engine::JavaInvocation& call) {
    const auto callback = Callbacks().find(call.Method());
    // A method that is not in the table is ignored without a warning.
    if (callback == Callbacks().end()) return;
    const auto id = call.Text(0);
    if (!id) {
        engine::MainThreadQueue::Warning("TLADSListener: " + call.Method() + " without an ad id was dropped");
        return;
    }
    // The listener is looked up for each call, so a newly set one receives the next callback.
    if (ITLADSListener* listener = TLPluginSDKMgr::ADSListener()) callback->second(*listener, *id, call);
}
