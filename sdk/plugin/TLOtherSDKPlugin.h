#pragma once

#include <optional>
#include <string>
#include <vector>

// Custom methods of the other native SDKs (a channel's game centre, the real-name check). The
// base does nothing.
class TLOtherSDKPlugin {
public:
    virtual ~TLOtherSDKPlugin() = default;

    virtual void CustomMethod(const std::string&, const std::string&,
                              const std::optional<std::vector<std::string>>&) {}
};
