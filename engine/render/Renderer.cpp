#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/TextBlock.h"

#include <SDL_image.h>

namespace engine {

void Renderer::DrawText(TextBlock& text, const SDL_FRect& box, float scale) {
    const Texture* texture = text.GetTexture();
    if (!texture) return;
    const TextStyle& style = text.Style();
    const float w = static_cast<float>(texture->Width()) * scale;
    const float h = static_cast<float>(texture->Height()) * scale;
    QuadPlacement q;
    q.dest.w = w;
    q.dest.h = h;
    q.dest.x = box.x + (box.w - w) * 0.5f * static_cast<float>(style.Column());
    q.dest.y = box.y + (box.h - h) * 0.5f * static_cast<float>(style.Row());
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
