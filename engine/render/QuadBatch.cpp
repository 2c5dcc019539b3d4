#include "engine/render/QuadBatch.h"

namespace engine {

void QuadBatch::Add(SDL_Texture* texture, int textureWidth, int textureHeight, const SDL_Rect& wanted,
                    const SDL_FRect& dest, SDL_Color color) {
    // As SDL's own copy: a source reaching past the texture's edge is cut to the texture and what
    // is left is stretched over the whole destination; a source wholly outside draws nothing.
    const SDL_Rect bounds{0, 0, textureWidth, textureHeight};
    SDL_Rect source{};
    if (!SDL_IntersectRect(&wanted, &bounds, &source)) return;
    texture_ = texture;
    const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
    const float u0 = static_cast<float>(source.x) / w, u1 = static_cast<float>(source.x + source.w) / w;
    const float v0 = static_cast<float>(source.y) / h, v1 = static_cast<float>(source.y + source.h) / h;
    const float x0 = dest.x, x1 = dest.x + dest.w, y0 = dest.y, y1 = dest.y + dest.h;
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back({{x0, y0}, color, {u0, v0}});
    vertices_.push_back({{x1, y0}, color, {u1, v0}});
    vertices_.push_back({{x1, y1}, color, {u1, v1}});
    vertices_.push_back({{x0, y1}, color, {u0, v1}});
    for (int corner : {0, 1, 2, 0, 2, 3})
        indices_.push_back(first + corner);
}

void QuadBatch::Draw(SDL_Renderer& renderer) {
    if (indices_.empty()) return;
    SDL_SetTextureColorMod(texture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture_, 255);
    SDL_RenderGeometry(&renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
}

} // namespace engine
