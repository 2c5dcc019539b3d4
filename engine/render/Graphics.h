#pragma once

#include "engine/render/RenderImage.h"

namespace engine {

class Material;
class Renderer;

// Drawing helpers for image effects.
class Graphics {
public:
    // Draws `source` over the whole current target through the image pass of the material's
    // shader; a plain copy without a material or when the shader has no image pass.
    static void Blit(Renderer& renderer, const RenderImage& source, const Material* material = nullptr);
};

} // namespace engine
