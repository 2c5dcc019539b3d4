#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderImage.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <string>

namespace engine {

class TextBlock;

// Where one textured quad lands, in output pixels (origin top-left, y down).
struct QuadPlacement {
    SDL_FRect dest{};
    SDL_FPoint pivot{}; // the rotation centre, relative to dest's corner
    double angle = 0;   // degrees, clockwise on screen
    bool flipX = false;
    bool flipY = false;
    Color color{};     // multiplies the texture
    bool grey = false; // draw the texture's greyscale copy (the UI shader's grey mode)
};

// What draws a frame. The backends (offscreen software surface, window) draw the same frame
// from the same calls.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawQuad(const Texture& texture, const SDL_Rect& source, const QuadPlacement& placement) = 0;
    // Triangles in output pixels with per-vertex colour and texture coordinates (0 to 1); a null
    // texture fills with the vertex colours. `indices` may be null: then every three vertices
    // make a triangle. For meshes the UI builds (sliced images, mesh modifiers).
    virtual void DrawGeometry(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount, bool grey = false) = 0;
    // Later draws land only inside `rect` (output pixels); null draws everywhere again. A new
    // frame starts unclipped.
    virtual void SetClipRect(const SDL_Rect* rect) = 0;
    // Flushes the frame; a window shows it.
    virtual void EndFrame() = 0;

    // Camera images: kImageSlots off-screen pictures of the output's size that image effects read
    // and write. DrawIntoImage sends all drawing from now on into the slot's picture, cleared to
    // `clear`, and answers its handle; a backend without such pictures answers an invalid one and
    // keeps drawing into the frame. DrawIntoFrame goes back to the frame as it was left.
    static constexpr int kImageSlots = 2;
    virtual RenderImage DrawIntoImage(int /*slot*/, Color /*clear*/) { return {}; }
    virtual void DrawIntoFrame() {}
    // Covers the whole current target with `image`, replacing what was there (no blending).
    virtual void DrawImage(const RenderImage& /*image*/) {}

    // The text laid out in `box` (output pixels) by its style's alignment, scaled by `scale`
    // (output pixels per reference pixel).
    void DrawText(TextBlock& text, const SDL_FRect& box, float scale = 1);
    // Where DrawText puts text of that drawn size (output pixels) in `box`.
    static SDL_FRect TextPlacement(const SDL_FRect& box, float width, float height, const TextStyle& style);

    // A copy of the last frame in RGBA32; null when the backend cannot read back.
    virtual SurfacePtr ReadPixels() = 0;
    // Writes the last frame as a PNG; false (and one error line) when it cannot.
    bool SavePng(const std::string& path);
};

} // namespace engine
