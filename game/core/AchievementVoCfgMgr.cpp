/*
 * Builds two further views over the base table after a successful load: a list sorted by id and
 * groups keyed by level.
 */
#include "game/core/AchievementVoCfgMgr.h"

#include <algorithm>

bool AchievementVoCfgMgr::Init(std::optional<std::string_view> text) {
    if (!CCfg1KeyMgrTemplate::Init(text)) return false;
    AchievementVoLists.clear();
    m_Maps.clear();
    for (const auto& [id, achievement] : ItemTable())
        AchievementVoLists.push_back(achievement);
    std::sort(AchievementVoLists.begin(), AchievementVoLists.end(),
              [](const ItemPtr& a, const ItemPtr& b) { return a->ID < b->ID; });
    // Walking the sorted list is what puts each group in ascending id as well.
    for (const ItemPtr& achievement : AchievementVoLists)
        m_Maps[achievement->Level].push_back(achievement);
    return true;
}

const std::vector<AchievementVoCfgMgr::ItemPtr>*
AchievementVoCfgMgr::GetGroup(const std::string& level) const {
    auto it = m_Maps.find(level);
    // The pointer leads into m_Maps, so it must not be kept across Init or Clear.
    return it == m_Maps.end() ? nullptr : &it->second;
}

void AchievementVoCfgMgr::Clear() {
    CCfg1KeyMgrTemplate::Clear();
    AchievementVoLists.clear();
    m_Maps.clear();
}
