/*
 * Builds a renderer that draws into a 32-bit surface in memory, returning null after one error
 * line when the size or an SDL step fails.
 */
#include "engine/render/SoftwareRenderer.h"

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("A software frame needs a positive size, not " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // A null surface skips this call, so a failure of either SDL step ends in the single check
    // below.
    RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        Log::Error("Could not make a software renderer: " + std::string(SDL_GetError()));
        return nullptr;
    }
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(std::move(renderer), std::move(surface)));
}

} // namespace engine
