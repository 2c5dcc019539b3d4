#include "framework/core/TLEventManager.h"

#include "engine/core/Trace.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Moves the last element into the removed one's place: order is not kept, removal is O(1) after the search.
template <class T, class Matches> void swapRemove(std::vector<T>& list, Matches matches) {
    auto it = std::find_if(list.begin(), list.end(), matches);
    if (it == list.end()) return;
    if (it != list.end() - 1) *it = std::move(list.back());
    list.pop_back();
}

template <class Word> Word loadWord(const char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Equality for short tags without the library call, which costs more than the whole lookup.
[[gnu::always_inline]] inline bool sameTag(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 8 && n <= 16) {
        return loadWord<std::uint64_t>(p) == loadWord<std::uint64_t>(q) &&
               loadWord<std::uint64_t>(p + n - 8) == loadWord<std::uint64_t>(q + n - 8);
    }
    if (n >= 4 && n < 8) {
        return loadWord<std::uint32_t>(p) == loadWord<std::uint32_t>(q) &&
               loadWord<std::uint32_t>(p + n - 4) == loadWord<std::uint32_t>(q + n - 4);
    }
    return a == b;
}

template <class Slot> void insertSlot(std::vector<Slot>& slots, Slot slot) {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = static_cast<std::size_t>(slot.hash) & mask;
    while (slots[i].bucket)
        i = (i + 1) & mask;
    slots[i] = std::move(slot);
}

// Tags are short: up to 16 bytes the hash is two independent multiplies of (overlapping) words,
// a few cycles, where a byte-wise hash would cost more than the rest of a raise. Longer tags
// chain a multiply per word.
[[gnu::always_inline]] inline std::uint64_t hashTag(std::string_view tag) {
    constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ull;
    constexpr std::uint64_t k2 = 0xC2B2AE3D27D4EB4Full;
    const char* p = tag.data();
    const std::size_t n = tag.size();
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (n >= 8) {
        first = loadWord<std::uint64_t>(p);
        last = loadWord<std::uint64_t>(p + n - 8);
        for (std::size_t at = 8; at + 8 < n; at += 8)
            first = (first ^ loadWord<std::uint64_t>(p + at)) * k2;
    } else if (n >= 4) {
        first = loadWord<std::uint32_t>(p);
        last = loadWord<std::uint32_t>(p + n - 4);
    } else if (n > 0) {
        first = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8;
        last = static_cast<unsigned char>(p[n - 1]);
    }
    const std::uint64_t h = (first * k1) ^ ((last ^ n) * k2);
    return h ^ (h >> 29);
}

} // namespace

// Inlined into the raise, where it is most of the fixed cost.
[[gnu::always_inline]] inline TLEventManager::TagBucket* TLEventManager::findTag(std::string_view tag) const {
    if (m_tagMaps.empty()) return nullptr;
    const std::uint64_t hash = hashTag(tag);
    const std::size_t mask = m_tagMaps.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
        const TagSlot& slot = m_tagMaps[i];
        if (!slot.bucket) return nullptr;
        if (slot.hash == hash && sameTag(slot.bucket->tag, tag)) return slot.bucket.get();
    }
}

void TLEventManager::AddEvent(std::string_view tag, TLEventHandler handler, TLOwner target) {
    OwnerList& owned = m_targetMaps[target];
    if (TLEventEntry* existing = findOwnerEntry(owned, tag)) {
        // The registration survives with its first handler; the new one is not used.
        cancelRemoval(*existing);
        return;
    }
    auto entry = std::make_unique<TLEventEntry>();
    entry->Init(std::string(tag), target, std::move(handler));
    findOrAddTag(tag).entries.push_back(entry.get());
    owned.push_back(std::move(entry));
}

void TLEventManager::RemoveEvent(std::string_view tag, TLOwner target) {
    auto owner = m_targetMaps.find(target);
    if (owner == m_targetMaps.end()) return;
    if (TLEventEntry* entry = findOwnerEntry(owner->second, tag)) markForRemoval(*entry);
}

void TLEventManager::RemoveAllEvent(TLOwner target) {
    auto owner = m_targetMaps.find(target);
    if (owner == m_targetMaps.end()) return;
    for (const auto& entry : owner->second)
        markForRemoval(*entry);
}

// Inlined into both raises: with one listener its call frame would be a fifth of a raise.
[[gnu::always_inline]] inline void TLEventManager::dispatch(const TagBucket& bucket, TLEventArgs args) const {
    // Indices into the live list: listeners may append to it (beyond the walk) or mark entries,
    // but nothing leaves a tag list before Update().
    const TagList& list = bucket.entries;
    for (std::size_t i = list.size(); i-- > 0;) {
        const TLEventEntry& entry = *list[i];
        if (!entry.isDirty) entry.Execute(args);
    }
}

void TLEventManager::ExecuteEvent(std::string_view tag, TLEventArgs args) {
    if (engine::Trace::Enabled()) traceRaise(tag, args);
    if (const TagBucket* bucket = findTag(tag)) dispatch(*bucket, args);
}

void TLEventManager::ExecuteEvent(const TLEventTag& tag, TLEventArgs args) {
    if (engine::Trace::Enabled()) traceRaise(tag.Text(), args);
    const std::uint32_t id = tag.Id();
    if (id < m_tagsById.size() && m_tagsById[id]) dispatch(*m_tagsById[id], args);
}

void TLEventManager::Update() {
    if (!m_isRemoveDirty) return;
    for (auto it = m_removeList.rbegin(); it != m_removeList.rend(); ++it)
        removeEntry(**it);
    m_removeList.clear();
    m_isRemoveDirty = false;
}

void TLEventManager::removeEntry(TLEventEntry& entry) {
    TagBucket* bucket = findTag(entry.tag);
    auto owner = m_targetMaps.find(entry.target);
    if (!bucket || owner == m_targetMaps.end()) return;
    swapRemove(bucket->entries, [&entry](const TLEventEntry* e) { return e == &entry; });
    entry.Destory();
    // Last: the owner's list holds the entry itself.
    swapRemove(owner->second, [&entry](const std::unique_ptr<TLEventEntry>& e) { return e.get() == &entry; });
    if (owner->second.empty()) m_targetMaps.erase(owner);
}

std::size_t TLEventManager::ListenerCount(std::string_view tag) const {
    const TagBucket* bucket = findTag(tag);
    return bucket ? bucket->entries.size() : 0;
}

bool TLEventManager::HasTarget(TLOwner target) const {
    return m_targetMaps.contains(target);
}

TLEventManager::TagBucket& TLEventManager::findOrAddTag(std::string_view tag) {
    if (TagBucket* existing = findTag(tag)) return *existing;
    // At most half full, so probes stay short and always meet an empty slot.
    if ((m_tagCount + 1) * 2 > m_tagMaps.size()) growTags();
    auto bucket = std::make_unique<TagBucket>();
    bucket->tag = std::string(tag);
    TagBucket& added = *bucket;
    insertSlot(m_tagMaps, TagSlot{hashTag(tag), std::move(bucket)});
    ++m_tagCount;
    const std::uint32_t id = TLEventTag(tag).Id();
    if (id >= m_tagsById.size()) m_tagsById.resize(id + 1, nullptr);
    m_tagsById[id] = &added;
    return added;
}

void TLEventManager::growTags() {
    std::vector<TagSlot> grown(std::max<std::size_t>(16, m_tagMaps.size() * 2));
    for (TagSlot& slot : m_tagMaps) {
        if (slot.bucket) insertSlot(grown, std::move(slot));
    }
    m_tagMaps = std::move(grown);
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
