#pragma once

#include <string>
#include <string_view>

namespace engine {

// Opens web and store addresses with the system's handler (browser or store). Only http, https
// and the store's "market" addresses open: an address from content or a channel table cannot
// reach another program through a scheme of its own (file:, intent:, javascript:). Every request
// goes to the trace as a "url" entry; headless runs open nothing.
class UrlOpener {
public:
    static bool IsAllowed(std::string_view url);
    // False (one warning) when the address is refused or the system cannot open it.
    static bool Open(const std::string& url);
};

} // namespace engine
