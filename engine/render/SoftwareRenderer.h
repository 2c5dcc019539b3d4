#pragma once

#include "engine/render/SdlRenderer.h"

#include <memory>

namespace engine {

// Draws onto an offscreen surface with SDL's software renderer: no display needed. Used by
// headless runs, screenshots and golden-image tests. Deferred: a frame is rasterised only when
// its pixels are read, so a headless run that takes no picture does the frame's logic only.
class SoftwareRenderer : public SdlRenderer {
public:
    // Null (and one error line) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<SoftwareRenderer> Create(int width, int height);

    // The frame, rasterised.
    SDL_Surface& Surface() {
        Rasterise();
        return *Target();
    }

private:
    SoftwareRenderer(RendererPtr renderer, SurfacePtr target)
        : SdlRenderer(std::move(renderer), std::move(target), /*software*/ true) {}
};

} // namespace engine
