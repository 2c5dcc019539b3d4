/*
 * Holds one achievement row, with TabFields pairing column names with the members they fill and
 * GetKey1 giving the id as key.
 */
#pragma once

#include "framework/core/ITabItemWith1Key.h"
#include "framework/core/TabField.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// An achievement: its picture and the level it belongs to.
struct AchievementVo : ITabItemWith1Key<std::int32_t> {
    std::int32_t ID = 0;
    std::string Path;
    std::string Level;

    std::int32_t GetKey1() const override { return ID; }
    // The copy is a separate object, so changing it leaves the original row alone.
    std::shared_ptr<AchievementVo> Clone() const { return std::make_shared<AchievementVo>(*this); }

    static constexpr auto TabFields() {
        return std::to_array<TabField<AchievementVo>>(
            {{"ID", &AchievementVo::ID}, {"Path", &AchievementVo::Path}, {"Level", &AchievementVo::Level}});
    }
};
