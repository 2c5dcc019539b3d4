#pragma once

#include "framework/core/TLSingleton.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
class SpriteAtlas;
} // namespace engine

// The sprite atlases item icons are taken from, by atlas name, in the order they were loaded.
class KHAtlasManager : public TLSingleton<KHAtlasManager> {
public:
    // Loads the atlas at that resource path and enters it under its own name (the path's last
    // part: "ItemAtlas" for "SpriteAtlas/ItemAtlas"); a missing resource is ignored.
    void LoadAtlas(const std::string& atlasfile);
    void RemoveAtlas(const std::string& atlasfile);
    // The first registered atlas's sprite of that name, or null.
    engine::Sprite* GetSprite(std::string_view spriteName) const;
    // Only the named atlas; null when it is not registered or lacks the sprite.
    engine::Sprite* GetSprite(std::string_view spriteName, std::string_view atlasName) const;

    std::size_t Count() const { return m_Atlas.size(); }

private:
    static std::string AtlasName(const std::string& atlasfile);
    static engine::Sprite* Lookup(engine::SpriteAtlas& atlas, std::string_view spriteName);

    // Held, not borrowed from the resource cache: a clear of the cache (a new content root) leaves
    // the registered atlases, and the sprites cut from them, alive.
    std::vector<std::pair<std::string, std::shared_ptr<engine::SpriteAtlas>>> m_Atlas;
};
