/*
 * Keeps loaded sprite atlases in a list keyed by short name and answers sprite requests by walking
 * it. LoadAtlas and RemoveAtlas both pass their path through AtlasName, so the folder part plays
 * no role in matching entries. Both GetSprite overloads go through Lookup, and list order decides
 * which atlas wins when two hold a sprite of the same name.
 */
#include "game/core/KHAtlasManager.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"

#include <algorithm>

std::string KHAtlasManager::AtlasName(const std::string& atlasfile) {
    const std::size_t slash = atlasfile.find_last_of('/');
    return slash == std::string::npos ? atlasfile : atlasfile.substr(slash + 1);
}

void KHAtlasManager::LoadAtlas(const std::string& atlasfile) {
    std::shared_ptr<engine::SpriteAtlas> atlas = engine::Resources::Hold<engine::SpriteAtlas>(atlasfile);
    if (!atlas) return;
    const std::string name = AtlasName(atlasfile);
    // Loading a name again swaps the atlas in place, so it keeps its position in the search order.
    // "A/Icons" and "B/Icons" share the key "Icons", and the later load replaces the earlier one.
    for (auto& entry : m_Atlas)
        if (entry.first == name) {
            entry.second = std::move(atlas);
            return;
        }
    m_Atlas.emplace_back(name, std::move(atlas));
}

void KHAtlasManager::RemoveAtlas(const std::string& atlasfile) {
    const std::string name = AtlasName(atlasfile);
    std::erase_if(m_Atlas, [&name](const auto& entry) { return entry.first == name; });
}

engine::Sprite* KHAtlasManager::Lookup(engine::SpriteAtlas& atlas, std::string_view spriteName) {
    // Ask only an atlas that has the entry, so a miss in the first atlases warns about nothing.
    const bool has = std::any_of(atlas.sprites.begin(), atlas.sprites.end(),
                                 [spriteName](const engine::SpriteFrame& f) { return f.name == spriteName; });
    return has ? atlas.GetSprite(spriteName) : nullptr;
}

engine::Sprite* KHAtlasManager::GetSprite(std::string_view spriteName) const {
    for (const auto& [name, atlas] : m_Atlas)
        if (engine::Sprite* sprite = Lookup(*atlas, spriteName)) return sprite;
    return nullptr;
}

engine::Sprite* KHAtlasManager::GetSprite(std::string_view spriteName, std::string_view atlasName) const {
    for (const auto& [name, atlas] : m_Atlas)
        if (name == atlasName) return Lookup(*atlas, spriteName);
    return nullptr;
}
