#pragma once

#include "sdk/plugin/TLADSPlugin.h"

// The desktop's ads service: no unit is permitted or loaded; every call goes to the trace.
class TLADSPluginDesktop : public TLADSPlugin {
public:
    void Create(const std::string& name) override;
    void LoadAds(const std::string& name) override;
    void ShowAds(const std::string& name) override;
    void HideAds(const std::string& name) override;
    bool AdsIsReady(const std::string& name) override;
    void ForceUpdatePosition(const std::string& name, std::int32_t x, std::int32_t y) override;
    void Destory(const std::string& name) override;
    bool IsPermission(const std::string& name) override;
};
