#pragma once

#include "framework/core/TLEventEntry.h"
#include "framework/core/TLEventTag.h"
#include "framework/core/TLOwner.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The event bus: named events with positional arguments, delivered at once to every listener of
// the tag, newest first. One listener per (owner, tag). Removals wait for the next Update(), so
// listeners may remove registrations, their own included, in the middle of a dispatch. Owners
// are TLOwner ids: code passes `this` (a component, or a TLIdentity).
class TLEventManager {
public:
    // Not owning: the director owns the instance and sets this at boot.
    static inline TLEventManager* SP = nullptr;

    TLEventManager() = default;
    TLEventManager(const TLEventManager&) = delete;
    TLEventManager& operator=(const TLEventManager&) = delete;

    // A second registration for the same owner and tag keeps the first handler.
    void AddEvent(std::string_view tag, TLEventHandler handler, TLOwner target);
    void RemoveEvent(std::string_view tag, TLOwner target);
    void RemoveAllEvent(TLOwner target);
    void ExecuteEvent(std::string_view tag, TLEventArgs args = {});
    // The same for a tag interned once: a raise that neither hashes nor compares text.
    void ExecuteEvent(const TLEventTag& tag, TLEventArgs args = {});
    // The removal pass, once per frame before the scheduler's tick.
    void Update();

    // Registrations for the tag, those waiting for removal included.
    std::size_t ListenerCount(std::string_view tag) const;
    bool HasTarget(TLOwner target) const;

private:
    using OwnerList = std::vector<std::unique_ptr<TLEventEntry>>;
    using TagList = std::vector<TLEventEntry*>;
    // A tag's registrations. Buckets are never freed, so a dispatch can hold one across listeners' calls.
    struct TagBucket {
        std::string tag;
        TagList entries;
    };
    void dispatch(const TagBucket& bucket, TLEventArgs args) const;
    // Open addressing with linear probing over a power-of-two table: a raise hashes the tag once
    // and usually compares one key, with no allocation. Tags are never erased.
    struct TagSlot {
        std::uint64_t hash = 0;
        std::unique_ptr<TagBucket> bucket;
    };

    TagBucket* findTag(std::string_view tag) const;
    TagBucket& findOrAddTag(std::string_view tag);
    void growTags();
    TLEventEntry* findOwnerEntry(const OwnerList& list, std::string_view tag) const;
    void markForRemoval(TLEventEntry& entry);
    void cancelRemoval(TLEventEntry& entry);
    void removeEntry(TLEventEntry& entry);
    void traceRaise(std::string_view tag, TLEventArgs args) const;

    // Owners' lists own the entries; tag lists and the removal list point into them.
    std::unordered_map<TLOwner, OwnerList> m_targetMaps;
    std::vector<TagSlot> m_tagMaps;
    std::size_t m_tagCount = 0;
    std::vector<TagBucket*> m_tagsById; // by TLEventTag id; null where this bus has no such tag
    std::vector<TLEventEntry*> m_removeList;
    bool m_isRemoveDirty = false;
};
