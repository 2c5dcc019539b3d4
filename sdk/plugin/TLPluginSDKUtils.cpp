/*
 * Converts a scene point to whole banner pixels by projecting it and turning its y axis over.
 */
#include "sdk/plugin/TLPluginSDKUtils.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

TLBannerPosition TLPluginSDKUtils::GetCustomBannerPosition(engine::Vec2 worldPos,
                                                           const engine::Camera* camera) {
    engine::Vec2 screen = worldPos;
    if (camera) {
        const engine::Vec3 point = camera->WorldToScreenPoint({worldPos.x, worldPos.y, 0});
        screen = {point.x, point.y};
    }
    // On a screen 1280 high, y 100 becomes 1180. The int casts then cut fractions towards zero.
    const double flipped = static_cast<double>(engine::Screen::Height()) - static_cast<double>(screen.y);
    return {static_cast<int>(screen.x), static_cast<int>(flipped)};
}
