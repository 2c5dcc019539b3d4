#pragma once

#include <cstdint>

// The ids of the game's UI panels.
struct KHUIConfig {
    static constexpr std::int32_t GameUI = 1;
    static constexpr std::int32_t BagPanel = 2;
    static constexpr std::int32_t GameWinPanel = 3;
    static constexpr std::int32_t GameLosePanel = 4;
    static constexpr std::int32_t BagItemPanel = 5;
    static constexpr std::int32_t AnswerPanel = 6;
    static constexpr std::int32_t SetUpPanel = 7;
    static constexpr std::int32_t TipPanel = 8;
    static constexpr std::int32_t GuidePanel = 9;
    static constexpr std::int32_t WardrobePanel = 10;
};
