#include "framework/core/TLEventManager.h"

#include "engine/core/Trace.h"

#include <algorithm>
#include <utility>

namespace {

// Moves the last element into the removed one's place: order is not kept, removal is O(1) after the search.
template <class T, class Matches> void swapRemove(std::vector<T>& list, Matches matches) {
    auto it = std::find_if(list.begin(), list.end(), matches);
    if (it == list.end()) return;
    if (it != list.end() - 1) *it = std::move(list.back());
    list.pop_back();
}

} // namespace

void TLEventManager::AddEvent(std::string_view tag, TLEventHandler handler, const void* target) {
    OwnerList& owned = m_targetMaps[target];
    if (TLEventEntry* existing = findOwnerEntry(owned, tag)) {
        // The registration survives with its first handler; the new one is not used.
        cancelRemoval(*existing);
        return;
    }
    auto entry = std::make_unique<TLEventEntry>();
    entry->Init(std::string(tag), target, std::move(handler));
    auto tagList = m_tagMaps.find(tag);
    if (tagList == m_tagMaps.end()) tagList = m_tagMaps.emplace(std::string(tag), TagList{}).first;
    tagList->second.push_back(entry.get());
    owned.push_back(std::move(entry));
}

void TLEventManager::RemoveEvent(std::string_view tag, const void* target) {
    auto owner = m_targetMaps.find(target);
    if (owner == m_targetMaps.end()) return;
    if (TLEventEntry* entry = findOwnerEntry(owner->second, tag)) markForRemoval(*entry);
}

void TLEventManager::RemoveAllEvent(const void* target) {
    auto owner = m_targetMaps.find(target);
    if (owner == m_targetMaps.end()) return;
    for (const auto& entry : owner->second)
        markForRemoval(*entry);
}

void TLEventManager::ExecuteEvent(std::string_view tag, TLEventArgs args) {
    if (engine::Trace::Enabled()) traceRaise(tag, args);
    auto found = m_tagMaps.find(tag);
    if (found == m_tagMaps.end()) return;
    // Indices into the live list: listeners may append to it (beyond the walk) or mark entries,
    // but nothing leaves a tag list before Update().
    TagList& list = found->second;
    for (std::size_t i = list.size(); i-- > 0;) {
        const TLEventEntry& entry = *list[i];
        if (!entry.isDirty) entry.Execute(args);
    }
}

void TLEventManager::Update() {
    if (!m_isRemoveDirty) return;
    for (auto it = m_removeList.rbegin(); it != m_removeList.rend(); ++it)
        removeEntry(**it);
    m_removeList.clear();
    m_isRemoveDirty = false;
}

void TLEventManager::removeEntry(TLEventEntry& entry) {
    auto tagList = m_tagMaps.find(entry.tag);
    auto owner = m_targetMaps.find(entry.target);
    if (tagList == m_tagMaps.end() || owner == m_targetMaps.end()) return;
    swapRemove(tagList->second, [&entry](const TLEventEntry* e) { return e == &entry; });
    entry.Destory();
    // Last: the owner's list holds the entry itself.
    swapRemove(owner->second, [&entry](const std::unique_ptr<TLEventEntry>& e) { return e.get() == &entry; });
    if (owner->second.empty()) m_targetMaps.erase(owner);
}

std::size_t TLEventManager::ListenerCount(std::string_view tag) const {
    auto found = m_tagMaps.find(tag);
    return found == m_tagMaps.end() ? 0 : found->second.size();
}

bool TLEventManager::HasTarget(const void* target) const {
    return m_targetMaps.contains(target);
}

TLEventEntry* TLEventManager::findOwnerEntry(const OwnerList& list, std::string_view tag) const {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->tag == tag) return it->get();
    }
    return nullptr;
}

void TLEventManager::markForRemoval(TLEventEntry& entry) {
    if (entry.isDirty) return;
    entry.isDirty = true;
    m_removeList.push_back(&entry);
    m_isRemoveDirty = true;
}

void TLEventManager::cancelRemoval(TLEventEntry& entry) {
    if (!entry.isDirty) return;
    entry.isDirty = false;
    std::erase(m_removeList, &entry);
}

void TLEventManager::traceRaise(std::string_view tag, TLEventArgs args) const {
    nlohmann::json values = nlohmann::json::array();
    for (const engine::Variant& arg : args)
        values.push_back(arg.ToJson());
    engine::Trace::Emit("event", {{"tag", tag}, {"args", std::move(values)}});
}
