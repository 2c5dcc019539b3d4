#pragma once

#include "game/core/LevelVo.h"

#include "framework/core/CCfg1KeyMgrTemplate.h"

#include <vector>

// "Configs/LevelCfg": levels by id, and the level sequence by ascending Order.
class LevelVoCfgMgr : public CCfg1KeyMgrTemplate<LevelVoCfgMgr, std::string, LevelVo> {
public:
    static constexpr std::string_view TableName = "Configs/LevelCfg";

    std::vector<ItemPtr> LevelVoLists;

    bool Init(std::optional<std::string_view> text) override;
    void Clear() override;
};
