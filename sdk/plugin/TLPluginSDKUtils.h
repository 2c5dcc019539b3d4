#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

struct TLBannerPosition {
    int x = 0;
    int y = 0;
    friend bool operator==(const TLBannerPosition&, const TLBannerPosition&) = default;
};

class TLPluginSDKUtils {
public:
    // Where a banner goes for a point of the scene, in screen pixels from the top left: through
    // `camera` when there is one, else `worldPos` is taken as a screen point already.
    static TLBannerPosition GetCustomBannerPosition(engine::Vec2 worldPos, const engine::Camera* camera);
};
