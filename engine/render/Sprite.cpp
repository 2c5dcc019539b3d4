/*
 * Turns a resource path into a sprite, trying in order the cached whole-PNG sprite, a PNG at that
 * path, and an entry of the atlas named by the part before the last slash. Whole-PNG sprites are
 * handed to the resource cache and atlas sprites belong to their atlas, so callers of Find never
 * own the result.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <set>
#include <string>

namespace engine {

namespace {

// The content root is part of the key, so a path already missed under one root warns again under
// another.
bool FirstMiss(std::string_view path) {
    static std::set<std::string> missed;
    return missed.insert(Resources::Root().string() + "|" + std::string(path)).second;
}

std::string WholeSpriteKey(std::string_view path) {
    return "#sprite/" + std::string(path);
}

// Null when the PNG cannot be read (Texture::Load has said why).
Sprite* WholeTextureSprite(std::string_view path, const std::string& key) {
    Texture* texture = Texture::Load(path);
    if (!texture) return nullptr;
    const SpriteImport settings = SpriteImport::ForPng(path);
    texture->SetFilter(settings.filter);
    std::unique_ptr<Sprite> sprite = Sprite::Create(*texture, {0, 0, texture->Width(), texture->Height()},
                                                    settings.pivot, settings.pixelsPerUnit.value);
    // Taken before the move below, which leaves the local pointer empty.
    Sprite* raw = sprite.get();
    Resources::Provide(key, std::move(sprite));
    return raw;
}

} // namespace

std::unique_ptr<Sprite> Sprite::Create(Texture& texture, SDL_Rect rect, Vec2 pivot, float pixelsPerUnit) {
    std::unique_ptr<Sprite> sprite(new Sprite());
    // Size() divides by this value, so zero or a negative density falls back to 100.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit;
    sprite->texture_ = Ref<Texture>(&texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    return sprite;
}

Sprite* Sprite::Find(std::string_view path) {
    const std::string key = WholeSpriteKey(path);
    if (Object* cached = Resources::LoadAsset(key)) return dynamic_cast<Sprite*>(cached);
    // A PNG that exists but cannot be read gives null here; the atlas is not tried.
    if (!Resources::Locate(path, {".png"}).empty()) return WholeTextureSprite(path, key);
    const std::size_t slash = path.rfind('/');
    if (slash != std::string_view::npos) {
        // "SpriteAtlas/ItemAtlas/Key" splits into the atlas "SpriteAtlas/ItemAtlas" and the entry
        // "Key".
        const std::string_view atlasPath = path.substr(0, slash);
        if (auto* atlas = Resources::Load<SpriteAtlas>(atlasPath)) {
            if (atlas->Name().empty()) atlas->SetName(std::string(atlasPath));
            return atlas->GetSprite(path.substr(slash + 1));
        }
    }
    if (FirstMiss(path))
        Log::Warning("Sprite '" + std::string(path) + "' not found: no PNG or atlas entry by that path");
    return nullptr;
}

} // namespace engine
