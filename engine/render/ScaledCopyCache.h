#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

// Parts of textures kept stretched to the size they are drawn at, for SDL's software renderer.
// For every blended copy it scales, that renderer stretches the source into a temporary surface,
// allocated and freed, and then blends that; drawing a kept stretch instead is the same pixels
// through the blitter's unscaled paths. Stretches unused for a while, or of dead textures, go.
class ScaledCopyCache {
public:
    struct Key {
        std::int64_t texture = 0;
        int sourceX = 0, sourceY = 0, sourceW = 0, sourceH = 0;
        int width = 0;
        int height = 0;
        int variant = 0; // the upload's variant: grey, colour and alpha modulation
        bool operator==(const Key&) const = default;
    };

    // The stretch for `key`, made from `pixels` (the texture's surface, or its grey copy) with the
    // linear or the nearest filter when missing; null when SDL cannot make it or the cache is full.
    SDL_Texture* Get(SDL_Renderer& renderer, const Key& key, const Texture& texture, SDL_Surface& pixels,
                     bool linear, SDL_BlendMode blend);
    // Counts frames, and drops what was not drawn for kKeepFrames or whose texture died. Called
    // as a frame begins, when nothing recorded still draws the stretches it drops.
    void NextFrame();
    std::size_t Count() const { return entries_.size(); }

    static constexpr int kKeepFrames = 120;
    static constexpr std::size_t kMaxPixels = std::size_t{16} << 20; // 64 MB

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct TextureDestroyer {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDestroyer> texture;
        Ref<Texture> source;
        int lastDrawn = 0;
    };
    static SDL_Texture* Make(SDL_Renderer& renderer, const Key& key, SDL_Surface& pixels, bool linear,
                             SDL_BlendMode blend);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::size_t pixels_ = 0;
    int frame_ = 0;
};

} // namespace engine
