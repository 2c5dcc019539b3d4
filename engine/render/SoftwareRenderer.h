#pragma once

#include "engine/render/SdlRenderer.h"

#include <memory>

namespace engine {

// Draws onto an offscreen surface with SDL's software renderer: no display needed. Used by
// headless runs, screenshots and golden-image tests.
class SoftwareRenderer : public SdlRenderer {
public:
    // Null (and one error line) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<SoftwareRenderer> Create(int width, int height);

    SDL_Surface& Surface() const { return *Target(); }

private:
    SoftwareRenderer(RendererPtr renderer, SurfacePtr target)
        : SdlRenderer(std::move(renderer), std::move(target)) {}
};

} // namespace engine
