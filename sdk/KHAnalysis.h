#pragma once

#include "sdk/IAnalysisAdapter.h"

#include <memory>
#include <optional>
#include <string>

// Custom analytics events for game code. Until an adapter is set every event is dropped, so the
// game runs the same without the native analytics service.
class KHAnalysis {
public:
    KHAnalysis() = delete;

    // Replaces the back end; nullptr removes it.
    static void Init(std::unique_ptr<IAnalysisAdapter> adapter);
    static bool HasAdapter();

    static void CustomEvent(const std::string& eventID,
                            const std::optional<AnalysisParameters>& parameters = std::nullopt);

private:
    static std::shared_ptr<IAnalysisAdapter>& m_AnalysisAdapter();
};
