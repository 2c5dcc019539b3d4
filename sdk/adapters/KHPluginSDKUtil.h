#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IADSAdapter;
class TLSystem;

// Brings the plugin SDK up at start-up from the three encrypted configuration resources and
// sets the real ads and analytics back ends. A missing resource switches its service off
// silently; one that does not decrypt with the key does too, with one error line. Neither the
// key nor a decrypted text is ever logged.
class KHPluginSDKUtil {
public:
    static constexpr const char* OtherSDKCfg = "TLOtherSDKCfg";
    static constexpr const char* AnalyticsCfg = "TLAnalyticsCfg";
    static constexpr const char* ADSCfg = "TLADSCfg";
    static constexpr float AdsDelaySeconds = 0.1f;

    // Other SDKs and analytics at once; the ads a tenth of a second later, on the director.
    static void Init(const std::string& key);

    // The system of this platform: the phone's where a Java VM is attached, else the desktop's.
    static std::shared_ptr<TLSystem> MakeSystem();

    // A run without the native SDK (the desktop) shows ads through a stand-in of its own: the ads
    // step then hands that to KHADSManager instead of making the real adapter. Null: none.
    static void SetAdsStandIn(std::shared_ptr<IADSAdapter> standIn);

    // The resource decrypted with the key; no value when it is missing or does not decrypt.
    static std::optional<std::string> ReadConfig(const char* resource);

private:
    static engine::Routine InitAdsLater();
    static void InitAds();

    static inline std::vector<std::uint8_t> m_Key;
    static inline std::shared_ptr<IADSAdapter> m_AdsStandIn;
};
