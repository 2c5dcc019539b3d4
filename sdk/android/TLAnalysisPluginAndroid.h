#pragma once

#include "sdk/plugin/TLAnalysisPlugin.h"

#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaObject.h"

#include <optional>

// The analytics service over the Java wrapper that "InitAnalysis" answered. Parameters go over
// as a java.util.HashMap of Java strings to Java strings (text) or Java doubles (numbers); an
// event without parameters goes without a map. Without a wrapper events are dropped.
class TLAnalysisPluginAndroid : public TLAnalysisPlugin {
public:
    explicit TLAnalysisPluginAndroid(engine::JavaObject wrapper);

    void CustomEvent(const std::string& eventID,
                     const std::optional<AnalysisParameters>& parameters) override;

    bool HasWrapper() const { return !m_TLAnalysisWrapper.IsNull(); }

    // The decimal text a number crosses as (Java builds its Double from it).
    static std::string NumberText(const AnalysisValue& value);

private:
    std::optional<engine::JavaObject> MakeMap(const AnalysisParameters& parameters) const;

    engine::JavaObject m_TLAnalysisWrapper;
    // Looked up at construction, on the main thread.
    std::optional<engine::JavaClass> m_HashMap;
    std::optional<engine::JavaClass> m_Double;
};
