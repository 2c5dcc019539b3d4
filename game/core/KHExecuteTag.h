#pragma once

#include <cstdint>

// The game's deferred jobs (execute tags).
struct KHExecuteTag {
    static constexpr std::int32_t SaveUserData = 0;
    static constexpr std::int32_t TagMaxNum = 1;
};
