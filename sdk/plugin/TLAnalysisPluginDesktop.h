#pragma once

#include "sdk/plugin/TLAnalysisPlugin.h"

// The desktop's analytics service: every event goes to the trace.
class TLAnalysisPluginDesktop : public TLAnalysisPlugin {
public:
    void CustomEvent(const std::string& eventID,
                     const std::optional<AnalysisParameters>& parameters) override;
};
