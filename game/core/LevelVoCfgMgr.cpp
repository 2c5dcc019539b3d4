/*
 * Derives the ordered level list from the keyed table that the base template loads, and empties
 * both together.
 */
#include "game/core/LevelVoCfgMgr.h"

#include <algorithm>

bool LevelVoCfgMgr::Init(std::optional<std::string_view> text) {
    // A failed load returns before the list is touched.
    if (!CCfg1KeyMgrTemplate::Init(text)) return false;
    LevelVoLists.clear();
    for (const auto& [id, level] : ItemTable())
        LevelVoLists.push_back(level);
    // Stable, so levels with equal Order keep the table's iteration order.
    std::stable_sort(LevelVoLists.begin(), LevelVoLists.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->Order < b->Order; });
    return true;
}

void LevelVoCfgMgr::Clear() {
    CCfg1KeyMgrTemplate::Clear();
    LevelVoLists.clear();
}
