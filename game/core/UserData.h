#pragma once

#include "game/core/UserLevelData.h"
#include "game/core/UserLevelMap.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player's persistent record. Levels keep the order in which they were opened, which is also
// their order in the saved JSON.
struct UserData {
    using LevelMap = UserLevelMap;

    bool IsFirst = true;
    bool IsGuide = false;
    std::int32_t SoundVolume = 60;
    bool IsSound = false;
    LevelMap Levels;
    std::vector<std::int32_t> Achievements;

    // Compact JSON, members in declaration order.
    std::string ToJsonText() const;
    // No result for text that is not JSON of this shape (members matched by name, extra ones
    // ignored, each level's ID equal to its key).
    static std::optional<UserData> FromJsonText(std::string_view text);
};
