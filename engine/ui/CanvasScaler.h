#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Gives the canvas on the same object its scale factor from the screen size: constant, or
// scaled so that the reference resolution fits the screen (matching its width, its height or a
// blend of both on a logarithmic scale, or the smaller or larger of the two ratios).
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1; // for a constant pixel size
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0; // 0: match the width, 1: match the height
    float referencePixelsPerUnit = 100;

    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
    // Writes the scale factor for the current screen into the canvas and refits it.
    void Apply();

    void OnEnable() override { Apply(); }
};

} // namespace engine
