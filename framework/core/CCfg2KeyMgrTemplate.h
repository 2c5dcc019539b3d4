#pragma once

#include "framework/core/IConfigManager.h"
#include "framework/core/ITabItemWith2Key.h"
#include "framework/core/TLSingleton.h"
#include "framework/core/TabReader.h"

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

// A table keyed by a pair; a repeated pair stops the load, keeping the rows before it.
// TManager names the table for the log in a public `static constexpr std::string_view TableName`.
// The two-key indexer is GetConfig(key1, key2): C++20 has no two-argument operator[].
template <class TManager, class TKey1, class TKey2, class TItem>
requires TabRecord<TItem> && std::derived_from<TItem, ITabItemWith2Key<TKey1, TKey2>>
class CCfg2KeyMgrTemplate : public TLSingleton<TManager>, public IConfigManager {
public:
    // Records are shared by every reader; keepers that change one take a copy.
    using ItemPtr = std::shared_ptr<const TItem>;
    using Group = std::map<TKey2, ItemPtr>;
    using Table = std::map<TKey1, Group>;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    void Clear() override { m_ItemTable.clear(); }

    bool Init(std::optional<std::string_view> text) override {
        auto rows = TabReader<TItem>::ReadForInit(TManager::TableName, text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable.clear();
        for (std::size_t row = 0; row < rows->size(); ++row) {
            auto& item = (*rows)[row];
            TKey1 key1 = item->GetKey1();
            TKey2 key2 = item->GetKey2();
            Group& group = m_ItemTable[key1];
            // try_emplace leaves `key2` untouched when it is already present.
            if (!group.try_emplace(std::move(key2), std::move(item)).second) {
                TabLog::MultiKey2(TManager::TableName, key1, key2, row + 1);
                return false;
            }
        }
        return true;
    }

    // No record when either key is absent.
    virtual ItemPtr GetConfig(const TKey1& key1, const TKey2& key2) const {
        const Group* group = GetGroup(key1);
        if (!group) return nullptr;
        const auto found = group->find(key2);
        return found == group->end() ? nullptr : found->second;
    }
    // No map when no row has key1.
    virtual const Group* GetGroup(const TKey1& key1) const {
        const auto found = m_ItemTable.find(key1);
        return found == m_ItemTable.end() ? nullptr : &found->second;
    }
    virtual bool Has(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2) != nullptr; }
    const Group* operator[](const TKey1& key1) const { return GetGroup(key1); }

protected:
    CCfg2KeyMgrTemplate() = default;

private:
    Table m_ItemTable;
};
