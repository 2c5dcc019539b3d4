#pragma once

#include "engine/render/SdlRenderer.h"

#include <memory>

namespace engine {

// Draws into a window through SDL_Renderer, accelerated with vsync where available and in
// software otherwise. The window stays the caller's and must outlive this renderer (or the
// renderer must move to another window first).
class WindowRenderer : public SdlRenderer {
public:
    // Null (and one error line) when no renderer can be made for the window.
    static std::unique_ptr<WindowRenderer> Create(SDL_Window& window, bool vsync = true);
    // Draws through SDL's software renderer straight into the window's pixels: no graphics
    // driver is loaded, which is most of what stands between a start and the first picture.
    // Null when the window has no pixels of its own to draw into.
    static std::unique_ptr<WindowRenderer> CreateSoftware(SDL_Window& window);

    // Moves the drawing to `window` through an accelerated renderer; false, with nothing changed,
    // when none can be made. Textures are uploaded again on first use; the logical size stays.
    bool MoveTo(SDL_Window& window, bool vsync);
    bool Accelerated() const;

    // Draws the frame at this size whatever the window's size, letterboxed (the game's
    // portrait resolution on a smaller desktop).
    void SetLogicalSize(int width, int height);
    void EndFrame() override;

private:
    explicit WindowRenderer(RendererPtr renderer) : SdlRenderer(std::move(renderer), nullptr) {}
    static RendererPtr MakeAccelerated(SDL_Window& window, bool vsync);

    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
};

} // namespace engine
