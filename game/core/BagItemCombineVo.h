/*
 * Describes one combination as a table row, keyed by its own ID and filled through the column
 * names in TabFields.
 */
#pragma once

#include "framework/core/ITabItemWith1Key.h"
#include "framework/core/TabField.h"

#include <array>
#include <cstdint>
#include <vector>

// A combination: the ingredients (with the pieces of each it consumes) and the item it makes.
struct BagItemCombineVo : ITabItemWith1Key<std::int32_t> {
    std::int32_t ID = 0;
    std::int32_t ItemID = 0;
    std::vector<std::int32_t> Items;
    // Runs parallel to Items: Items {3, 5} with ItemNums {1, 2} consumes one piece of item 3 and
    // two of item 5.
    std::vector<std::int32_t> ItemNums;

    std::int32_t GetKey1() const override { return ID; }

    static constexpr auto TabFields() {
        return std::to_array<TabField<BagItemCombineVo>>({{"ID", &BagItemCombineVo::ID},
                                                          {"ItemID", &BagItemCombineVo::ItemID},
                                                          {"Items", &BagItemCombineVo::Items},
                                                          {"ItemNums", &BagItemCombineVo::ItemNums}});
    }
};
