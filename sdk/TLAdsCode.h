#pragma once

#include <cstdint>

// The result of an ad show request; adapters answer it as an int32.
enum class TLAdsCode : std::int32_t {
    None = 0,         // taken without a definite result (banners, timed interstitials)
    Null = 1,         // no unit with that ID
    NoPermission = 2, // the native side does not permit this unit
    NoReady = 3,      // no ad is loaded for this unit
    OK = 4,           // the ad is being shown
    Error = 5,        // the ads layer is not initialised
};

constexpr std::int32_t ToInt(TLAdsCode code) {
    return static_cast<std::int32_t>(code);
}
