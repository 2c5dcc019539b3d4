/*
 * Draws text as one textured quad through the backend's DrawQuad, and saves the frame that
 * ReadPixels hands back as a PNG, logging SDL's error on failure.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/TextBlock.h"

#include <SDL_image.h>

namespace engine {

// Each step of column or row moves the text by half the free space. With a box at x 10, 100 wide,
// and text 40 wide, column 0 gives x 10, 1 gives 40 and 2 gives 70.
SDL_FRect Renderer::TextPlacement(const SDL_FRect& box, float width, float height, const TextStyle& style) {
    return {box.x + (box.w - width) * 0.5f * static_cast<float>(style.Column()),
            box.y + (box.h - height) * 0.5f * static_cast<float>(style.Row()), width, height};
}

void Renderer::DrawText(TextBlock& text, const SDL_FRect& box, float scale) {
    const Texture* texture = text.GetTexture();
    if (!texture) return;
    const TextStyle& style = text.Style();
    QuadPlacement q;
    q.dest = TextPlacement(box, static_cast<float>(texture->Width()) * scale,
                           static_cast<float>(texture->Height()) * scale, style);
    q.color = style.color;
    DrawQuad(*texture, SDL_Rect{0, 0, texture->Width(), texture->Height()}, q);
}

bool Renderer::SavePng(const std::string& path) {
    SurfacePtr pixels = ReadPixels();
    if (!pixels || IMG_SavePNG(pixels.get(), path.c_str()) != 0) {
        Log::Error("Could not write the frame to '" + path + "': " + std::string(SDL_GetError()));
        return false;
    }
    return true;
}

} // namespace engine
