/*
 * Cuts sprites out of an atlas texture when they are first asked for and keeps them in cut_, so
 * later calls return the same pointer, which lives as long as the atlas. Failures are not kept:
 * each call tries again, but a name warns only once.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/TypeBuilder.h"

#include <cstdint>

namespace engine {

namespace {

// In 64 bits: the right or bottom edge of two large 32-bit values would overflow.
bool InsideTexture(const SDL_Rect& r, int width, int height) {
    const std::int64_t right = std::int64_t{r.x} + r.w, bottom = std::int64_t{r.y} + r.h;
    // In a texture 64 wide, x 60 with w 4 ends at 64 and fits; w 5 ends at 65 and is refused.
    return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && right <= width && bottom <= height;
}

} // namespace

// Defined here because destroying cut_ needs the full Sprite type, which the header only declares.
SpriteAtlas::~SpriteAtlas() = default;

Sprite* SpriteAtlas::GetSprite(std::string_view name) {
    if (auto it = cut_.find(name); it != cut_.end()) return it->second.get();
    const SpriteFrame* frame = nullptr;
    // The loop does not stop at a match, so the last of several entries with the same name wins.
    for (const auto& f : sprites)
        if (f.name == name) frame = &f;
    Texture* pixels = frame ? Texture::Load(texture) : nullptr;
    if (!pixels) {
        if (warned_.emplace(std::string(name), true).second)
            Log::Warning("Sprite atlas '" + Name() + "' has no sprite '" + std::string(name) + "'" +
                         (frame ? " (its texture '" + texture + "' is missing)" : ""));
        return nullptr;
    }
    // Any other count of numbers becomes an empty rectangle, which the check below refuses, so the
    // indexing stays in range.
    const SDL_Rect rect = frame->rect.size() == 4
                              ? SDL_Rect{frame->rect[0], frame->rect[1], frame->rect[2], frame->rect[3]}
                              : SDL_Rect{0, 0, 0, 0};
    if (!InsideTexture(rect, pixels->Width(), pixels->Height())) {
        if (warned_.emplace(std::string(name), true).second)
            Log::Warning("Sprite atlas '" + Name() + "': sprite '" + std::string(name) +
                         "' lies outside its texture '" + texture + "'");
        return nullptr;
    }
    pixels->SetFilter(filter);
    // An entry's own density beats the atlas's: 64 pixels at 200 make 0.32 world units, against
    // 0.64 at the default 100.
    const float density = frame->pixelsPerUnit.value_or(pixelsPerUnit).value;
    auto [it, inserted] =
        cut_.emplace(std::string(name), Sprite::Create(*pixels, rect, frame->pivot, density));
    it->second->SetName(std::string(name));
    return it->second.get();
}

void SpriteAtlas::Register() {
    TypeBuilder<SpriteAtlas>("SpriteAtlas")
        .Field("texture", &SpriteAtlas::texture)
        .Field("sprites", &SpriteAtlas::sprites)
        .Field("pixelsPerUnit", &SpriteAtlas::pixelsPerUnit)
        .Field("filter", &SpriteAtlas::filter);
}

} // namespace engine
