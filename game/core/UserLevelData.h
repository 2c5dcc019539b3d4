#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// The player's state of one level that is open or passed.
struct UserLevelData {
    static constexpr std::int32_t Open = 1;
    static constexpr std::int32_t Passed = 2;

    std::string ID;
    std::int32_t Type = Open;
    bool IsTip = false;
    bool IsAnswer = false;

    UserLevelData Clone() const { return *this; }
    bool operator==(const UserLevelData&) const = default;

    nlohmann::ordered_json ToJson() const;
    // No result unless every member is present with its JSON type.
    static std::optional<UserLevelData> FromJson(const nlohmann::json& json);
};
