/*
 * Writes one level's state as a JSON object and reads it back, taking only objects that hold the
 * four keys with the types the writer gives them.
 */
#include "game/core/UserLevelData.h"
#include "game/core/UserDataJson.h"

nlohmann::ordered_json UserLevelData::ToJson() const {
    // An ordered_json keeps insertion order, so the keys come out as assigned here and not sorted
    // by name.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["ID"] = ID;
    json["Type"] = Type;
    json["IsTip"] = IsTip;
    json["IsAnswer"] = IsAnswer;
    return json;
}

std::optional<UserLevelData> UserLevelData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto id = json.find("ID");
    const auto type = json.find("Type");
    const auto tip = json.find("IsTip");
    const auto answer = json.find("IsAnswer");
    if (id == json.end() || !id->is_string()) return std::nullopt;
    // A number such as 3000000000 or 1.0 is refused here, before the get below could convert it.
    // The value need not be Open or Passed: 7 is accepted.
    if (type == json.end() || !UserDataJson::IsInt32(*type)) return std::nullopt;
    if (tip == json.end() || !tip->is_boolean()) return std::nullopt;
    if (answer == json.end() || !answer->is_boolean()) return std::nullopt;
    return UserLevelData{id->get<std::string>(), type->get<std::int32_t>(), tip->get<bool>(),
                         answer->get<bool>()};
}
