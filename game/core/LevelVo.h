/*
 * Describes one row of the level table as plain data, with ID as its key. LevelVoCfgMgr sorts the
 * rows by Order, and KHUserDataManager uses either that sequence or NextID to pick the level a win
 * opens.
 */
#pragma once

#include "framework/core/ITabItemWith1Key.h"
#include "framework/core/TabField.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// One level of the game: its scene, its place in the sequence, its hint/answer key, the next level.
struct LevelVo : ITabItemWith1Key<std::string> {
    std::string ID;
    std::string Path;
    std::int32_t Order = 0;
    std::int32_t AnswerID = 0;
    // Empty when no level follows; consulted after a win unless KHConfig's Type is FixedNum.
    std::string NextID;
    std::int32_t LockType = 0;
    std::string Img;

    std::string GetKey1() const override { return ID; }
    std::shared_ptr<LevelVo> Clone() const { return std::make_shared<LevelVo>(*this); }

    // Pairs each column name with the member it belongs to, so a new column needs an entry here as
    // well as a member.
    static constexpr auto TabFields() {
        return std::to_array<TabField<LevelVo>>({{"ID", &LevelVo::ID},
                                                 {"Path", &LevelVo::Path},
                                                 {"Order", &LevelVo::Order},
                                                 {"AnswerID", &LevelVo::AnswerID},
                                                 {"NextID", &LevelVo::NextID},
                                                 {"LockType", &LevelVo::LockType},
                                                 {"Img", &LevelVo::Img}});
    }
};
