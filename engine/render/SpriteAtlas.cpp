#include "engine/render/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/TypeBuilder.h"

namespace engine {

SpriteAtlas::~SpriteAtlas() = default;

Sprite* SpriteAtlas::GetSprite(std::string_view name) {
    if (auto it = cut_.find(name); it != cut_.end()) return it->second.get();
    const SpriteFrame* frame = nullptr;
    for (const auto& f : sprites)
        if (f.name == name) frame = &f;
    Texture* pixels = frame ? Texture::Load(texture) : nullptr;
    if (!pixels) {
        if (warned_.emplace(std::string(name), true).second)
            Log::Warning("Sprite atlas '" + Name() + "' has no sprite '" + std::string(name) + "'" +
                         (frame ? " (its texture '" + texture + "' is missing)" : ""));
        return nullptr;
    }
    const SDL_Rect rect{frame->rect[0], frame->rect[1], frame->rect[2], frame->rect[3]};
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.w > pixels->Width() || rect.y + rect.h > pixels->Height()) {
        if (warned_.emplace(std::string(name), true).second)
            Log::Warning("Sprite atlas '" + Name() + "': sprite '" + std::string(name) +
                         "' lies outside its texture '" + texture + "'");
        return nullptr;
    }
    pixels->SetFilter(filter);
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
