#pragma once

#include <cstdint>

// How winning opens levels: the next one each time, or blocks of KHConfig::OpenLevelNum.
enum class KHLevelAddType : std::int32_t { NextLevel = 0, FixedNum = 1 };
