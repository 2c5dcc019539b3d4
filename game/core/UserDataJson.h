/*
 * Range check that lets a reader narrow a JSON number to 32 bits without changing its value.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

// Checks shared by the player record's readers.
namespace UserDataJson {

template <class Json> bool IsInt32(const Json& value) {
    // Unsigned numbers are compared as such: 2^64-1 read as int64 would become -1 and pass the
    // range test below.
    if (value.is_number_unsigned())
        return value.template get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (!value.is_number_integer()) return false;
    const auto number = value.template get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

} // namespace UserDataJson
