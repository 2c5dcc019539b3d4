#include "engine/render/WindowRenderer.h"

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<WindowRenderer> WindowRenderer::Create(SDL_Window& window, bool vsync) {
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    RendererPtr renderer(SDL_CreateRenderer(&window, -1, accelerated));
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        Log::Error("Could not make a renderer for the window: " + std::string(SDL_GetError()));
        return nullptr;
    }
    auto created = std::unique_ptr<WindowRenderer>(new WindowRenderer(std::move(renderer)));
    created->BatchCopies();
    return created;
}

void WindowRenderer::SetLogicalSize(int width, int height) {
    SDL_RenderSetLogicalSize(Native(), width, height);
}

void WindowRenderer::EndFrame() {
    SdlRenderer::EndFrame();
    SDL_RenderPresent(Native());
}

} // namespace engine
