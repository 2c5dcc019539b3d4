#pragma once

#include "framework/core/IConfigManager.h"
#include "framework/core/TLSingleton.h"
#include "framework/core/TabReader.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// A table kept as its rows, in row order.
// TManager names the table for the log in a public `static constexpr std::string_view TableName`.
template <class TManager, class TItem>
requires TabRecord<TItem>
class CCfgListMgrTemplate : public TLSingleton<TManager>, public IConfigManager {
public:
    // Records are shared by every reader; keepers that change one take a copy.
    using ItemPtr = std::shared_ptr<const TItem>;
    using Table = std::vector<ItemPtr>;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    void Clear() override { m_ItemTable.clear(); }

    bool Init(std::optional<std::string_view> text) override {
        auto rows = TabReader<TItem>::ReadForInit(TManager::TableName, text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable.assign(std::make_move_iterator(rows->begin()), std::make_move_iterator(rows->end()));
        return true;
    }

    // The row at `index`; throws std::out_of_range outside the list.
    ItemPtr operator[](std::size_t index) const { return m_ItemTable.at(index); }

protected:
    CCfgListMgrTemplate() = default;

private:
    Table m_ItemTable;
};
