/*
 * Traces custom calls by SDK and method name.
 */
#include "sdk/plugin/TLOtherSDKPluginDesktop.h"

#include "sdk/plugin/TLPluginSDKDesktop.h"

void TLOtherSDKPluginDesktop::CustomMethod(const std::string& sdkName, const std::string& methodName,
                                           const std::optional<std::vector<std::string>>& methodData) {
    nlohmann::json fields = {{"sdk", sdkName}, {"method", methodName}};
    // An absent list leaves "data" out, while an empty one writes 0, so the two stay
    // distinguishable.
    if (methodData) fields["data"] = methodData->size();
    TLPluginSDKDesktop::Trace("CustomMethod", std::move(fields));
}
