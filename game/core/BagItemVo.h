/*
 * Describes one bag item as a table row. TabFields pairs column names with the members they fill,
 * GetKey1 keys the row by ID, and Clone makes an independent copy. Several settings come as a flag
 * followed by the value that goes with it, such as IsCanCombine and CombineItemID.
 */
#pragma once

#include "framework/core/ITabItemWith1Key.h"
#include "framework/core/TabField.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One kind of item that can be in the bag.
struct BagItemVo : ITabItemWith1Key<std::int32_t> {
    std::int32_t ID = 0;
    std::string IconUrl;
    bool IsUse = false;
    // A list, so one item can name several targets; it starts empty.
    std::vector<std::string> UseTarget;
    bool IsShow = false;
    std::string ShowUrl;
    bool IsCanCombine = false;
    std::int32_t CombineItemID = 0;
    bool IsCanDecompose = false;
    std::int32_t DecomposeItemID = 0;
    bool IsPile = false;
    std::int32_t NumPile = 0;
    std::string Sound;
    std::string CustomPrefab;
    std::vector<std::string> Triggers; // empty when the row has none

    std::int32_t GetKey1() const override { return ID; }
    // The strings and vectors are copied too, so edits to the clone do not reach the original row.
    std::shared_ptr<BagItemVo> Clone() const { return std::make_shared<BagItemVo>(*this); }

    // A new member needs its own entry here to be tied to a column; std::to_array takes the length
    // from the list, so no count has to be changed with it.
    static constexpr auto TabFields() {
        return std::to_array<TabField<BagItemVo>>({{"ID", &BagItemVo::ID},
                                                   {"IconUrl", &BagItemVo::IconUrl},
                                                   {"IsUse", &BagItemVo::IsUse},
                                                   {"UseTarget", &BagItemVo::UseTarget},
                                                   {"IsShow", &BagItemVo::IsShow},
                                                   {"ShowUrl", &BagItemVo::ShowUrl},
                                                   {"IsCanCombine", &BagItemVo::IsCanCombine},
                                                   {"CombineItemID", &BagItemVo::CombineItemID},
                                                   {"IsCanDecompose", &BagItemVo::IsCanDecompose},
                                                   {"DecomposeItemID", &BagItemVo::DecomposeItemID},
                                                   {"IsPile", &BagItemVo::IsPile},
                                                   {"NumPile", &BagItemVo::NumPile},
                                                   {"Sound", &BagItemVo::Sound},
                                                   {"CustomPrefab", &BagItemVo::CustomPrefab},
                                                   {"Triggers", &BagItemVo::Triggers}});
    }
};
