/*
 * Looks up achievement pictures and reports table rows whose picture is missing. Find and Check
 * both rely on Exists, which tries a PNG first and an atlas entry second. Check warns through
 * FirstReport, so a screen can check its rows each time it is built without repeating itself in
 * the log.
 */
#include "game/achievements/AchievementPicture.h"

#include "game/core/AchievementVo.h"
#include "game/core/AchievementVoCfgMgr.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

// The second member of insert's result is true when the key was new. The content root is part of
// the key, so another content folder gets its own report.
bool FirstReport(const AchievementVo& record) {
    static std::set<std::string> reported;
    return reported
        .insert(engine::Resources::Root().string() + "|" + std::to_string(record.ID) + "|" + record.Path)
        .second;
}

} // namespace

// The two places the engine's sprite lookup reads, asked without its warning.
bool AchievementPicture::Exists(std::string_view path) {
    if (!engine::Resources::Locate(path, {".png"}).empty()) return true;
    // For "a/b/c" the atlas is "a/b" and the entry "c"; a path without a slash can only be a PNG.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return false;
    const auto* atlas = engine::Resources::Load<engine::SpriteAtlas>(path.substr(0, slash));
    const std::string_view name = path.substr(slash + 1);
    return atlas && std::any_of(atlas->sprites.begin(), atlas->sprites.end(),
                                [name](const engine::SpriteFrame& frame) { return frame.name == name; });
}

engine::Sprite* AchievementPicture::Find(std::string_view path) {
    // Exists goes first so that the engine's lookup, which warns on a miss, is not asked for a
    // missing picture.
    return !path.empty() && Exists(path) ? engine::Sprite::Find(path) : nullptr;
}

bool AchievementPicture::Check(const AchievementVo& record) {
    if (record.Path.empty() || Exists(record.Path)) return true;
    if (FirstReport(record))
        engine::Log::Warning(std::string(AchievementVoCfgMgr::TableName) + ": achievement " +
                             std::to_string(record.ID) + ": Path '" + record.Path +
                             "' names no picture (no PNG or atlas entry by that path)");
    return false;
}
