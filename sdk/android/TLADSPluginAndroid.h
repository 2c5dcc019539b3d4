#pragma once

#include "sdk/plugin/TLADSPlugin.h"

#include "engine/platform/JavaObject.h"

// The ads service over the Java wrapper that "InitAds" answered. Without a wrapper every
// operation does nothing and both queries answer false.
class TLADSPluginAndroid : public TLADSPlugin {
public:
    explicit TLADSPluginAndroid(engine::JavaObject wrapper) : m_TLADSWarpper(std::move(wrapper)) {}

    void Create(const std::string& name) override;
    void LoadAds(const std::string& name) override;
    void ShowAds(const std::string& name) override;
    void HideAds(const std::string& name) override;
    bool AdsIsReady(const std::string& name) override;
    void ForceUpdatePosition(const std::string& name, std::int32_t x, std::int32_t y) override;
    void Destory(const std::string& name) override;
    bool IsPermission(const std::string& name) override;

    bool HasWrapper() const { return !m_TLADSWarpper.IsNull(); }

private:
    void CallByName(const char* method, const std::string& name);
    bool AskByName(const char* method, const std::string& name);

    engine::JavaObject m_TLADSWarpper;
};
