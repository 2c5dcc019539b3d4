/*
 * Keeps stretched copies of texture parts as SDL textures, found by source, drawn size and
 * variant. Get answers a kept stretch or makes one within a pixel budget, and stamps it with the
 * current frame. NextFrame advances that frame count and now and then drops stale entries, giving
 * their pixels back to the budget.
 */
#include "engine/render/ScaledCopyCache.h"

namespace engine {

std::size_t ScaledCopyCache::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(k.texture) * 0x9E3779B97F4A7C15ull;
    for (int v : {k.sourceX, k.sourceY, k.sourceW, k.sourceH, k.width, k.height, k.variant})
        h = (h ^ static_cast<std::uint32_t>(v)) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

SDL_Texture* ScaledCopyCache::Get(SDL_Renderer& renderer, const Key& key, const Texture& texture,
                                  SDL_Surface& pixels, bool linear, SDL_BlendMode blend) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastDrawn = frame_;
        return it->second.texture.get();
    }
    const std::size_t size = static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height);
    // The budget is checked before anything is made, so a refusal costs nothing. Stretches of 1920
    // x 1080 take 2,073,600 pixels each: eight fit, a ninth is refused.
    if (pixels_ + size > kMaxPixels) return nullptr;
    SDL_Texture* made = Make(renderer, key, pixels, linear, blend);
    if (!made) return nullptr;
    Entry& entry = entries_[key];
    entry.texture.reset(made);
    entry.source = Ref<Texture>(const_cast<Texture*>(&texture));
    entry.lastDrawn = frame_;
    pixels_ += size;
    return made;
}

SDL_Texture* ScaledCopyCache::Make(SDL_Renderer& renderer, const Key& key, SDL_Surface& pixels, bool linear,
                                   SDL_BlendMode blend) {
    SurfacePtr stretched(SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, pixels.format->format));
    if (!stretched) return nullptr;
    // The renderer's own stretch, from the whole source part to the whole drawn size.
    SDL_Rect source{key.sourceX, key.sourceY, key.sourceW, key.sourceH};
    const int failed = linear ? SDL_SoftStretchLinear(&pixels, &source, stretched.get(), nullptr)
                              : SDL_SoftStretch(&pixels, &source, stretched.get(), nullptr);
    if (failed) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer, stretched.get());
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}

void ScaledCopyCache::NextFrame() {
    ++frame_;
    // The sweep runs only every kKeepFrames frames, so an entry can outlive the limit. One last
    // drawn at frame 1 survives the sweep at 120 (age 119) and goes at 240.
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& e = item.second;
        const bool stale = !e.source || frame_ - e.lastDrawn > kKeepFrames;
        if (stale)
            pixels_ -=
                static_cast<std::size_t>(item.first.width) * static_cast<std::size_t>(item.first.height);
        return stale;
    });
}

} // namespace engine
