#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The SDL drawing calls of one frame, kept to be made later. A software frame nobody looks at
// costs nearly all of a headless frame to rasterise, so it is rasterised only when its pixels are
// read; replaying the calls in order gives the very pixels drawing them at once would have.
// Clearing keeps the lists' memory, so a steady frame records without allocating.
class RecordedFrame {
public:
    enum class Kind : std::uint8_t { Clear, Copy, Geometry, Clip, IntoImage, IntoFrame, Image };

    struct Command {
        Kind kind = Kind::Clear;
        SDL_Texture* texture = nullptr; // Copy, Geometry (may be null: a fill); uploads outlive the frame
        SDL_Color color{};              // Clear: the colour; Copy: the texture's colour and alpha mods
        SDL_Rect source{};              // Copy
        int textureWidth = 0;           // Copy: the texture's size
        int textureHeight = 0;
        SDL_FRect dest{};   // Copy
        SDL_FPoint pivot{}; // Copy, when rotated or flipped
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        bool turned = false;  // Copy: through SDL_RenderCopyExF
        bool opaque = false;  // Copy: replaces what it covers
        bool clipped = false; // Clip: false clips nothing
        SDL_Rect clip{};
        int slot = 0;        // IntoImage, Image
        int firstVertex = 0; // Geometry: ranges in Vertices() and Indices()
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0; // 0: every three vertices make a triangle
        // Copy: the texture (its instance id; 0 for none) whose stretch at the drawn size, kept by
        // the renderer, gives this copy's pixels; made when the frame is rasterised, if ever.
        std::int64_t stretchOf = 0;
        int variant = 0; // Copy with stretchOf: the upload's variant
    };

    // Forgets the frame.
    void Clear();
    void Add(const Command& command) { commands_.push_back(command); }
    // Copies a mesh's vertices and indices, and records the call that draws them.
    void AddGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount);

    std::span<const Command> Commands() const { return commands_; }
    const SDL_Vertex* Vertices(const Command& geometry) const {
        return vertices_.data() + geometry.firstVertex;
    }
    const int* Indices(const Command& geometry) const {
        return geometry.indexCount ? indices_.data() + geometry.firstIndex : nullptr;
    }

private:
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
