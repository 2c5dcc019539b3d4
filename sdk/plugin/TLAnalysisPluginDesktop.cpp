/*
 * Turns an analytics event into one trace entry, with its parameters as a nested JSON object.
 */
#include "sdk/plugin/TLAnalysisPluginDesktop.h"

#include "sdk/plugin/TLPluginSDKDesktop.h"

#include <variant>

void TLAnalysisPluginDesktop::CustomEvent(const std::string& eventID,
                                          const std::optional<AnalysisParameters>& parameters) {
    nlohmann::json fields = {{"event", eventID}};
    // Absent and empty parameters give the same entry: it has no "parameters" field.
    if (parameters && !parameters->empty()) {
        nlohmann::json values = nlohmann::json::object();
        for (const auto& [key, value] : *parameters)
            std::visit([&values, &name = key](const auto& v) { values[name] = v; }, value);
        fields["parameters"] = std::move(values);
    }
    TLPluginSDKDesktop::Trace("CustomEvent", std::move(fields));
}
