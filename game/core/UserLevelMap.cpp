/*
 * Keeps the vector of entries and the index of their positions in step. Entries are only appended,
 * so a stored position stays right.
 */
#include "game/core/UserLevelMap.h"

// The parameter is already a copy or a moved-in map, so the swaps need no allocation and the old
// contents go with it.
UserLevelMap& UserLevelMap::operator=(UserLevelMap other) noexcept {
    m_entries.swap(other.m_entries);
    m_index.swap(other.m_index);
    return *this;
}

UserLevelMap::iterator UserLevelMap::find(const std::string& id) {
    const auto found = m_index.find(id);
    return found == m_index.end() ? m_entries.end()
                                  : m_entries.begin() + static_cast<std::ptrdiff_t>(found->second);
}

UserLevelMap::const_iterator UserLevelMap::find(const std::string& id) const {
    const auto found = m_index.find(id);
    return found == m_index.end() ? m_entries.end()
                                  : m_entries.begin() + static_cast<std::ptrdiff_t>(found->second);
}

std::pair<UserLevelMap::iterator, bool> UserLevelMap::emplace(const std::string& id, UserLevelData level) {
    // The size before the append is the new entry's position: with three entries, a new id gets 3.
    const auto [slot, added] = m_index.try_emplace(id, m_entries.size());
    if (!added) return {m_entries.begin() + static_cast<std::ptrdiff_t>(slot->second), false};
    try {
        m_entries.emplace_back(id, std::move(level));
    } catch (...) {
        // Without this, a failed append would leave an id whose position lies past the last entry.
        m_index.erase(slot);
        throw;
    }
    return {m_entries.end() - 1, true};
}
