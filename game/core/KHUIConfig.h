/*
 * Assigns each UI panel a fixed number and lets a panel name be turned into that number, even at
 * compile time. UIConfig::Init keys its panel descriptions by these ids.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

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
    // A new id also needs a row in Names and a larger array size there. Too many rows do not
    // compile, while too few leave an entry with an empty name and id 0.
    static constexpr std::int32_t WardrobePanel = 10;

    // The ids by the names above ("BagItemPanel"), for tools and scripts.
    static constexpr std::array<std::pair<std::string_view, std::int32_t>, 10> Names{{
        {"GameUI", GameUI},
        {"BagPanel", BagPanel},
        {"GameWinPanel", GameWinPanel},
        {"GameLosePanel", GameLosePanel},
        {"BagItemPanel", BagItemPanel},
        {"AnswerPanel", AnswerPanel},
        {"SetUpPanel", SetUpPanel},
        {"TipPanel", TipPanel},
        {"GuidePanel", GuidePanel},
        {"WardrobePanel", WardrobePanel},
    }};
    // Matching is exact and case-sensitive: "TipPanel" gives 8, "tipPanel" gives no value.
    static constexpr std::optional<std::int32_t> IdOf(std::string_view name) {
        for (const auto& [panel, id] : Names)
            if (panel == name) return id;
        return std::nullopt;
    }
};
