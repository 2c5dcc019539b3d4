/*
 * Creates SDL renderers for a window and presents each finished frame. Create prefers an
 * accelerated one and falls back to software; a renderer from CreateSoftware can start drawing
 * early and later go to an accelerated window through MoveTo.
 */
#include "engine/render/WindowRenderer.h"

#include "engine/core/Log.h"

namespace engine {

WindowRenderer::RendererPtr WindowRenderer::MakeAccelerated(SDL_Window& window, bool vsync) {
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    return RendererPtr(SDL_CreateRenderer(&window, -1, accelerated));
}

std::unique_ptr<WindowRenderer> WindowRenderer::Create(SDL_Window& window, bool vsync) {
    RendererPtr renderer = MakeAccelerated(window, vsync);
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        Log::Error("Could not make a renderer for the window: " + std::string(SDL_GetError()));
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    auto created = std::unique_ptr<WindowRenderer>(new WindowRenderer(std::move(renderer)));
    created->BatchCopies();
    return created;
}

std::unique_ptr<WindowRenderer> WindowRenderer::CreateSoftware(SDL_Window& window) {
    // Left to itself, SDL may back the window's pixels with a texture of an accelerated renderer,
    // loading the very driver this renderer is here to go without.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererPtr renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) return nullptr;
    return std::unique_ptr<WindowRenderer>(new WindowRenderer(std::move(renderer)));
}

bool WindowRenderer::MoveTo(SDL_Window& window, bool vsync) {
    // The new renderer is made before the old one is touched, so a failure leaves drawing as it
    // was. SDL allows one renderer to a window, so this must be a window without one.
    RendererPtr renderer = MakeAccelerated(window, vsync);
    if (!renderer) return false;
    // A new SDL renderer starts without a logical size; a width of 0 means none was set.
    if (logicalWidth_ > 0) SDL_RenderSetLogicalSize(renderer.get(), logicalWidth_, logicalHeight_);
    ReplaceNative(std::move(renderer));
    return true;
}

bool WindowRenderer::Accelerated() const {
    // Asks SDL each time, so the answer follows a MoveTo; a failed query counts as not
    // accelerated.
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(Native(), &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

void WindowRenderer::SetLogicalSize(int width, int height) {
    logicalWidth_ = width;
    logicalHeight_ = height;
    SDL_RenderSetLogicalSize(Native(), width, height);
}

void WindowRenderer::EndFrame() {
    // The base class ends its frame first, so that its work is done before the picture is shown.
    SdlRenderer::EndFrame();
    SDL_RenderPresent(Native());
}

} // namespace engine
