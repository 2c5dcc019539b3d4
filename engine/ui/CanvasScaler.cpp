/*
 * Computes a scale factor from the screen size and hands it to the root canvas on the same object.
 * Apply writes the factor before calling UpdateRootRect, because that call reads it to size the
 * rectangle.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1;
    const float ratioX = static_cast<float>(screenWidth) / referenceResolution.x;
    const float ratioY = static_cast<float>(screenHeight) / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(ratioX, ratioY);
    case ScreenMatchMode::Shrink:
        return std::max(ratioX, ratioY);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blends the ratios as logarithms so that opposite ones cancel: 0.5 and 2 at match 0.5 become
    // -1 and 1, whose midpoint 0 gives a scale of 1, where a plain average would give 1.25.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(ratioX), logHeight = std::log2(ratioY);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Apply() {
    Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->scaleFactor = ComputeScaleFactor(Screen::Width(), Screen::Height());
    canvas->UpdateRootRect();
}

} // namespace engine
