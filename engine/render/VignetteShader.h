#pragma once

#include "engine/render/RenderImage.h"

#include <string_view>

namespace engine {

class Material;
class Renderer;

// The image pass of "Hidden/TLVignetteShader": the camera image, darkened towards
// "_Vignette_Color" outside a lit circle around "_Vignette_Center" (screen-relative, 0 to 1 from
// the bottom-left corner). "_Vignette_Settings" x is the strength: 0 or less switches it off
// wherever the centre lies, 1 leaves a circle of a quarter of the screen's height lit, 1.5 closes
// it; y is the softness, the width of the fade in screen heights. The colour's alpha is how dark it
// gets.
class VignetteShader {
public:
    static constexpr std::string_view kColor = "_Vignette_Color";
    static constexpr std::string_view kCenter = "_Vignette_Center";
    static constexpr std::string_view kSettings = "_Vignette_Settings";

    static void Draw(Renderer& renderer, const RenderImage& source, const Material& material);

    // Radius of the lit circle, in screen heights.
    static float LitRadius(float strength);
    // How far the colour covers a point `distance` screen heights from the centre, 0 to 1.
    static float Darkness(float distance, float strength, float softness);
};

} // namespace engine
