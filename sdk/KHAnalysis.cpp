#include "sdk/KHAnalysis.h"

#include <utility>

std::shared_ptr<IAnalysisAdapter>& KHAnalysis::m_AnalysisAdapter() {
    static std::shared_ptr<IAnalysisAdapter> adapter;
    return adapter;
}

void KHAnalysis::Init(std::unique_ptr<IAnalysisAdapter> adapter) {
    m_AnalysisAdapter() = std::move(adapter);
}

bool KHAnalysis::HasAdapter() {
    return m_AnalysisAdapter() != nullptr;
}

void KHAnalysis::CustomEvent(const std::string& eventID,
                             const std::optional<AnalysisParameters>& parameters) {
    // Held for the call: an adapter that replaces itself from inside its own event stays alive.
    const std::shared_ptr<IAnalysisAdapter> adapter = m_AnalysisAdapter();
    if (adapter) adapter->CustomEvent(eventID, parameters);
}
