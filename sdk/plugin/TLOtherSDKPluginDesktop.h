#pragma once

#include "sdk/plugin/TLOtherSDKPlugin.h"

// The desktop's other SDKs: each custom method goes to the trace with the number of its data
// items, never their values (the real-name check carries the player's id).
class TLOtherSDKPluginDesktop : public TLOtherSDKPlugin {
public:
    void CustomMethod(const std::string& sdkName, const std::string& methodName,
                      const std::optional<std::vector<std::string>>& methodData) override;
};
