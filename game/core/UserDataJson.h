#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

// Checks shared by the player record's readers.
namespace UserDataJson {

inline bool IsInt32(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

} // namespace UserDataJson
