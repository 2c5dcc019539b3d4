#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Consecutive copies of one texture gathered into one SDL_RenderGeometry call: through a graphics
// driver each copy is otherwise a draw call of its own, and with a software rasteriser under the
// driver the calls, not the pixels, are most of a frame of many sprites. The vertices are those
// SDL makes for a copy: the same corners, texture coordinates and colour.
class QuadBatch {
public:
    SDL_Texture* Texture() const { return texture_; }
    bool Empty() const { return indices_.empty(); }
    // `textureWidth` and `textureHeight` are the texture's size in pixels.
    void Add(SDL_Texture* texture, int textureWidth, int textureHeight, const SDL_Rect& source,
             const SDL_FRect& dest, SDL_Color color);
    const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }
    // Draws what was gathered and starts again (keeping the memory).
    void Draw(SDL_Renderer& renderer);

private:
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
