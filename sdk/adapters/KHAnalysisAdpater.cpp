/*
 * Looks the plugin up anew for each event, so one that is set later is picked up.
 */
#include "sdk/adapters/KHAnalysisAdpater.h"

#include "sdk/plugin/TLAnalysisPlugin.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

void KHAnalysisAdpater::CustomEvent(const std::string& eventID,
                                    const std::optional<AnalysisParameters>& parameters) {
    if (auto plugin = TLPluginSDKMgr::TLAnalysisPlugin()) plugin->CustomEvent(eventID, parameters);
}
