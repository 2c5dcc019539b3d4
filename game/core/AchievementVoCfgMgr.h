#pragma once

#include "game/core/AchievementVo.h"

#include "framework/core/CCfg1KeyMgrTemplate.h"

#include <map>
#include <string>
#include <vector>

// "Configs/AchievementCfg": achievements by id, all of them by ascending id, and per level.
class AchievementVoCfgMgr : public CCfg1KeyMgrTemplate<AchievementVoCfgMgr, std::int32_t, AchievementVo> {
public:
    static constexpr std::string_view TableName = "Configs/AchievementCfg";

    std::vector<ItemPtr> AchievementVoLists;
    std::map<std::string, std::vector<ItemPtr>> m_Maps;

    bool Init(std::optional<std::string_view> text) override;
    void Clear() override;
    // The level's achievements in ascending id, or null when it has none.
    const std::vector<ItemPtr>* GetGroup(const std::string& level) const;
};
