#pragma once

#include "framework/core/IConfigManager.h"
#include "framework/core/ITabItemWith1Key.h"
#include "framework/core/TLSingleton.h"
#include "framework/core/TabReader.h"

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// A table whose rows gather in groups by key, each group in row order.
// TManager names the table for the log in a public `static constexpr std::string_view TableName`.
template <class TManager, class TKey1, class TItem>
requires TabRecord<TItem> && std::derived_from<TItem, ITabItemWith1Key<TKey1>>
class CCfg1GroupMgrTemplate : public TLSingleton<TManager>, public IConfigManager {
public:
    // Records are shared by every reader; keepers that change one take a copy.
    using ItemPtr = std::shared_ptr<const TItem>;
    using Group = std::vector<ItemPtr>;
    using Table = std::map<TKey1, Group>;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    void Clear() override { m_ItemTable.clear(); }

    bool Init(std::optional<std::string_view> text) override {
        auto rows = TabReader<TItem>::ReadForInit(TManager::TableName, text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable.clear();
        for (auto& row : *rows)
            m_ItemTable[row->GetKey1()].push_back(std::move(row));
        return true;
    }

    // No list when no row has the key.
    virtual const Group* GetGroup(const TKey1& key1) const {
        const auto found = m_ItemTable.find(key1);
        return found == m_ItemTable.end() ? nullptr : &found->second;
    }
    const Group* operator[](const TKey1& key1) const { return GetGroup(key1); }

protected:
    CCfg1GroupMgrTemplate() = default;

private:
    Table m_ItemTable;
};
