/*
 * Checks an address against a short list of schemes, then passes it to SDL and records the outcome
 * in the trace. The check comes before the headless test, so a headless run refuses the same
 * addresses as a windowed one.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr std::string_view kAllowedSchemes[] = {"http", "https", "market"};

// Without a colon, or with nothing before it, the result is empty, which matches no allowed
// scheme.
std::string LowerScheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

void TraceRequest(const std::string& url, bool opened) {
    if (Trace::Enabled()) Trace::Emit("url", {{"url", url}, {"opened", opened}});
}

} // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    // No white space or control characters: what opens is exactly what was checked.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; }))
        return false;
    const std::string scheme = LowerScheme(url);
    if (std::find(std::begin(kAllowedSchemes), std::end(kAllowedSchemes), scheme) ==
        std::end(kAllowedSchemes))
        return false;
    // A web address names a host.
    if (scheme != "market")
        return url.substr(scheme.size()).starts_with("://") && url.size() > scheme.size() + 3;
    return url.size() > scheme.size() + 1;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open \"" + url + "\": only http, https and market addresses open");
        TraceRequest(url, false);
        return false;
    }
    // Reports success without opening anything, so callers take the same path as after a real
    // opening.
    if (Application::IsHeadless()) {
        TraceRequest(url, true);
        return true;
    }
    // IsAllowed has ruled out embedded NUL characters, so c_str() passes on the whole checked
    // address.
    const bool opened = SDL_OpenURL(url.c_str()) == 0;
    if (!opened) Log::Warning("The system could not open \"" + url + "\": " + SDL_GetError());
    TraceRequest(url, opened);
    return opened;
}

} // namespace engine
