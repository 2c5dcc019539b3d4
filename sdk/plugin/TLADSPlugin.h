#pragma once

#include <cstdint>
#include <string>

// The native ads service; every operation names one ad unit by its slot name.
class TLADSPlugin {
public:
    virtual ~TLADSPlugin() = default;

    virtual void Create(const std::string& name) = 0;
    virtual void LoadAds(const std::string& name) = 0;
    virtual void ShowAds(const std::string& name) = 0;
    virtual void HideAds(const std::string& name) = 0;
    // An ad of this unit is loaded and can be shown.
    virtual bool AdsIsReady(const std::string& name) = 0;
    // Moves the unit's view to a pixel position (origin at the top left).
    virtual void ForceUpdatePosition(const std::string& name, std::int32_t x, std::int32_t y) = 0;
    virtual void Destory(const std::string& name) = 0;
    // This unit may be shown on this device and channel.
    virtual bool IsPermission(const std::string& name) = 0;
};
