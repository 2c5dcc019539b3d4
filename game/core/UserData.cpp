#include "game/core/UserData.h"
#include "game/core/UserDataJson.h"

#include <utility>

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The ids of the top-level "Levels" member in file order, read in one SAX pass that builds
// nothing. The record itself is parsed into sorted members: an ordered document searches its
// members on every insert, which made large saves quadratic.
struct LevelOrderReader {
    std::vector<std::string> ids;
    int depth = 0;
    bool inLevels = false;

    bool key(std::string& name) {
        if (depth == 1) {
            inLevels = name == "Levels";
            if (inLevels) ids.clear(); // a repeated member replaces the earlier one
        } else if (depth == 2 && inLevels) {
            ids.push_back(std::move(name));
        }
        return true;
    }
    bool start_object(std::size_t) { return ++depth, true; }
    bool end_object() { return --depth, true; }
    bool start_array(std::size_t) { return ++depth, true; }
    bool end_array() { return --depth, true; }
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

std::optional<UserData::LevelMap> LevelsFromJson(const Json& json, const std::vector<std::string>& order) {
    if (!json.is_object()) return std::nullopt;
    UserData::LevelMap levels;
    for (const std::string& id : order) {
        if (levels.contains(id)) continue; // a repeated id: its first place, its last value
        const auto entry = json.find(id);
        if (entry == json.end()) return std::nullopt;
        auto level = UserLevelData::FromJson(*entry);
        if (!level || level->ID != id) return std::nullopt;
        levels.emplace(id, std::move(*level));
    }
    if (levels.size() != json.size()) return std::nullopt;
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
    OrderedJson levels = OrderedJson::object();
    // Appended to the members' list directly: the ids are unique already, and the ordered map's
    // own insert would search every member first.
    auto& members = levels.get_ref<OrderedJson::object_t&>();
    members.reserve(Levels.size());
    for (const auto& [id, level] : Levels)
        members.emplace_back(id, level.ToJson());
    OrderedJson json = OrderedJson::object();
    json["IsFirst"] = IsFirst;
    json["IsGuide"] = IsGuide;
    json["SoundVolume"] = SoundVolume;
    json["IsSound"] = IsSound;
    json["Levels"] = std::move(levels);
    json["Achievements"] = Achievements;
    // Replacing bad UTF-8 keeps a save possible whatever ids a table holds.
    return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<UserData> UserData::FromJsonText(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    LevelOrderReader order;
    if (!Json::sax_parse(text, &order)) return std::nullopt;
    const Json* isFirst = Member(json, "IsFirst");
    const Json* isGuide = Member(json, "IsGuide");
    const Json* volume = Member(json, "SoundVolume");
    const Json* isSound = Member(json, "IsSound");
    const Json* levelsJson = Member(json, "Levels");
    const Json* achievementsJson = Member(json, "Achievements");
    if (!isFirst || !isFirst->is_boolean() || !isGuide || !isGuide->is_boolean()) return std::nullopt;
    if (!volume || !UserDataJson::IsInt32(*volume) || !isSound || !isSound->is_boolean()) return std::nullopt;
    if (!levelsJson || !achievementsJson) return std::nullopt;
    auto levels = LevelsFromJson(*levelsJson, order.ids);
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
