#pragma once

#include "sdk/IAnalysisAdapter.h"

// The real analytics back end of KHAnalysis: events go to the analytics plugin, and are dropped
// while there is none.
class KHAnalysisAdpater : public IAnalysisAdapter {
public:
    void CustomEvent(const std::string& eventID,
                     const std::optional<AnalysisParameters>& parameters) override;
};
