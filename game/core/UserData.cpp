#include "game/core/UserData.h"
#include "game/core/UserDataJson.h"

#include <utility>

namespace {

using Json = nlohmann::ordered_json;

std::optional<UserData::LevelMap> LevelsFromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    UserData::LevelMap levels;
    for (const auto& [id, entry] : json.items()) {
        auto level = UserLevelData::FromJson(entry);
        if (!level || level->ID != id) return std::nullopt;
        levels.emplace(id, std::move(*level));
    }
    return levels;
}

std::optional<std::vector<std::int32_t>> AchievementsFromJson(const Json& json) {
    if (!json.is_array()) return std::nullopt;
    std::vector<std::int32_t> ids;
    ids.reserve(json.size());
    for (const auto& id : json) {
        if (!UserDataJson::IsInt32(id)) return std::nullopt;
        ids.push_back(id.get<std::int32_t>());
    }
    return ids;
}

const Json* Member(const Json& json, const char* name) {
    const auto found = json.find(name);
    return found == json.end() ? nullptr : &*found;
}

} // namespace

std::string UserData::ToJsonText() const {
    Json levels = Json::object();
    for (const auto& [id, level] : Levels)
        levels[id] = level.ToJson();
    Json json = Json::object();
    json["IsFirst"] = IsFirst;
    json["IsGuide"] = IsGuide;
    json["SoundVolume"] = SoundVolume;
    json["IsSound"] = IsSound;
    json["Levels"] = std::move(levels);
    json["Achievements"] = Achievements;
    // Replacing bad UTF-8 keeps a save possible whatever ids a table holds.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<UserData> UserData::FromJsonText(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const Json* isFirst = Member(json, "IsFirst");
    const Json* isGuide = Member(json, "IsGuide");
    const Json* volume = Member(json, "SoundVolume");
    const Json* isSound = Member(json, "IsSound");
    const Json* levelsJson = Member(json, "Levels");
    const Json* achievementsJson = Member(json, "Achievements");
    if (!isFirst || !isFirst->is_boolean() || !isGuide || !isGuide->is_boolean()) return std::nullopt;
    if (!volume || !UserDataJson::IsInt32(*volume) || !isSound || !isSound->is_boolean()) return std::nullopt;
    if (!levelsJson || !achievementsJson) return std::nullopt;
    auto levels = LevelsFromJson(*levelsJson);
    auto achievements = AchievementsFromJson(*achievementsJson);
    if (!levels || !achievements) return std::nullopt;
    UserData data;
    data.IsFirst = isFirst->get<bool>();
    data.IsGuide = isGuide->get<bool>();
    data.SoundVolume = volume->get<std::int32_t>();
    data.IsSound = isSound->get<bool>();
    data.Levels = std::move(*levels);
    data.Achievements = std::move(*achievements);
    return data;
}
