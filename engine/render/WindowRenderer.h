#pragma once

#include "engine/render/SdlRenderer.h"

#include <memory>

namespace engine {

// Draws into a window through SDL_Renderer, accelerated with vsync where available and in
// software otherwise. The window stays the caller's and must outlive this renderer.
class WindowRenderer : public SdlRenderer {
public:
    // Null (and one error line) when no renderer can be made for the window.
    static std::unique_ptr<WindowRenderer> Create(SDL_Window& window, bool vsync = true);

    // Draws the frame at this size whatever the window's size, letterboxed (the game's
    // portrait resolution on a smaller desktop).
    void SetLogicalSize(int width, int height);
    void EndFrame() override;

private:
    explicit WindowRenderer(RendererPtr renderer) : SdlRenderer(std::move(renderer), nullptr) {}
};

} // namespace engine
