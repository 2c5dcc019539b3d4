#pragma once

#include "game/core/UserLevelData.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The player's level entries in the order they were opened, which is also their order in the save
// file, found by id in constant time: a record of 100,000 levels loads in linear time, where a map
// that searched its members on every insert took 25 seconds.
class UserLevelMap {
public:
    using value_type = std::pair<const std::string, UserLevelData>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    UserLevelMap() = default;
    UserLevelMap(const UserLevelMap&) = default;
    UserLevelMap(UserLevelMap&&) noexcept = default;
    // By copy and swap: the entries' keys are const, so they cannot be assigned one by one.
    UserLevelMap& operator=(UserLevelMap other) noexcept;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    iterator find(const std::string& id);
    const_iterator find(const std::string& id) const;
    bool contains(const std::string& id) const { return m_index.contains(id); }
    // Appends a new id; an id already present keeps its entry and place (the result says false).
    std::pair<iterator, bool> emplace(const std::string& id, UserLevelData level);

private:
    std::vector<value_type> m_entries;
    std::unordered_map<std::string, std::size_t> m_index; // id -> position in m_entries
};
