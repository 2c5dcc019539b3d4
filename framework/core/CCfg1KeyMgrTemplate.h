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

// A table with one unique key per row; the first row with a key wins.
// TManager names the table for the log in a public `static constexpr std::string_view TableName`.
template <class TManager, class TKey, class TItem>
requires TabRecord<TItem> && std::derived_from<TItem, ITabItemWith1Key<TKey>>
class CCfg1KeyMgrTemplate : public TLSingleton<TManager>, public IConfigManager {
public:
    // Records are shared by every reader; keepers that change one take a copy.
    using ItemPtr = std::shared_ptr<const TItem>;
    using Table = std::map<TKey, ItemPtr>;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    void Clear() override { m_ItemTable.clear(); }

    bool Init(std::optional<std::string_view> text) override {
        auto rows = TabReader<TItem>::ReadForInit(TManager::TableName, text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable.clear();
        for (std::size_t row = 0; row < rows->size(); ++row) {
            TKey key = (*rows)[row]->GetKey1();
            // try_emplace leaves `key` untouched when it is already present.
            if (!m_ItemTable.try_emplace(std::move(key), std::move((*rows)[row])).second)
                TabLog::MultiKey(TManager::TableName, key, row + 1);
        }
        return true;
    }

    // No record when the key is absent.
    virtual ItemPtr GetConfig(const TKey& key) const {
        const auto found = m_ItemTable.find(key);
        return found == m_ItemTable.end() ? nullptr : found->second;
    }
    virtual bool Has(const TKey& key) const { return m_ItemTable.contains(key); }
    ItemPtr operator[](const TKey& key) const { return GetConfig(key); }

protected:
    CCfg1KeyMgrTemplate() = default;

private:
    Table m_ItemTable;
};
