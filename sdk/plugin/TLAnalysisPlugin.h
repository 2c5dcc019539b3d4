/*
 * Declares the one call that carries an analytics event to the platform, with or without
 * parameters.
 */
#pragma once

#include "sdk/IAnalysisAdapter.h"

#include <optional>
#include <string>

// The native analytics service.
class TLAnalysisPlugin {
public:
    virtual ~TLAnalysisPlugin() = default;

    virtual void CustomEvent(const std::string& eventID,
                             const std::optional<AnalysisParameters>& parameters) = 0;
};
