#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

// A parameter of an analytics event: text or a number.
using AnalysisValue = std::variant<std::string, std::int64_t, double>;
using AnalysisParameters = std::map<std::string, AnalysisValue>;

// The analytics back end behind KHAnalysis.
class IAnalysisAdapter {
public:
    virtual ~IAnalysisAdapter() = default;

    virtual void CustomEvent(const std::string& eventID,
                             const std::optional<AnalysisParameters>& parameters) = 0;
};
