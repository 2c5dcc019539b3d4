#include "framework/core/TLEventTag.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace {

// Tags are few (a few hundred) and never forgotten; the texts live in a deque so references stay.
struct TagTable {
    std::mutex mutex;
    std::deque<std::string> texts;
    std::unordered_map<std::string_view, std::uint32_t> ids;
};

TagTable& Table() {
    static TagTable table;
    return table;
}

} // namespace

TLEventTag::TLEventTag(std::string_view tag) {
    TagTable& table = Table();
    const std::lock_guard lock(table.mutex);
    if (auto it = table.ids.find(tag); it != table.ids.end()) {
        id_ = it->second;
        text_ = &table.texts[id_];
        return;
    }
    id_ = static_cast<std::uint32_t>(table.texts.size());
    text_ = &table.texts.emplace_back(tag);
    table.ids.emplace(*text_, id_);
}
