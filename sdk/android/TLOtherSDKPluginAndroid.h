#pragma once

#include "sdk/plugin/TLOtherSDKPlugin.h"

#include "engine/platform/JavaObject.h"

// Other SDKs' custom methods over the Java wrapper that "InitOtherSDK" answered: the data goes
// as a Java string array, or not at all when absent. Without a wrapper calls are dropped.
class TLOtherSDKPluginAndroid : public TLOtherSDKPlugin {
public:
    explicit TLOtherSDKPluginAndroid(engine::JavaObject wrapper) : m_TLOtherSDKWrapper(std::move(wrapper)) {}

    void CustomMethod(const std::string& sdkName, const std::string& methodName,
                      const std::optional<std::vector<std::string>>& methodData) override;

    bool HasWrapper() const { return !m_TLOtherSDKWrapper.IsNull(); }

private:
    engine::JavaObject m_TLOtherSDKWrapper;
};
