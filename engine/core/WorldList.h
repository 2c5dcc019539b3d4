#pragma once

#include "engine/core/World.h"
#include "engine/core/WorldListSlot.h"
#include "engine/core/WorldState.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The current world's list of live T (enabled cameras, canvases, renderers, machines...), in the
// order they joined. Members add themselves when they come alive and remove themselves when they
// stop or die, each through the WorldListSlot it keeps: both take constant time. Without a current
// world there is nothing to add to, and the list reads as empty.
//
// A member that leaves leaves a hole; holes are closed up (keeping the order) once they outnumber
// the members and nobody is reading the list, so a walk never costs more than twice the members.
template <class T> class WorldList : public WorldState {
    struct Entry {
        T* item;
        WorldListSlot* slot;
    };

public:
    // The members as they were when the view was taken: those that leave while it is read are
    // skipped, those that join are not visited. Read it within one call (a range-for).
    class View {
    public:
        class Iterator {
        public:
            T* operator*() const { return list_->entries_[index_].item; }
            Iterator& operator++() {
                ++index_;
                SkipHoles();
                return *this;
            }
            bool operator==(const Iterator& other) const { return index_ == other.index_; }

        private:
            friend class View;
            Iterator(const WorldList* list, std::size_t index, std::size_t end)
                : list_(list), index_(index), end_(end) {
                SkipHoles();
            }
            void SkipHoles() {
                while (index_ < end_ && !list_->entries_[index_].item)
                    ++index_;
            }
            const WorldList* list_;
            std::size_t index_;
            std::size_t end_;
        };

        explicit View(WorldList* list) : list_(list), end_(list ? list->entries_.size() : 0) {
            if (list_) ++list_->readers_;
        }
        ~View() {
            if (list_ && --list_->readers_ == 0) list_->CompactIfHoley();
        }
        View(const View&) = delete;
        View& operator=(const View&) = delete;

        Iterator begin() const { return Iterator(list_, 0, end_); }
        Iterator end() const { return Iterator(list_, end_, end_); }
        // The members now.
        std::size_t size() const { return list_ ? list_->members_ : 0; }
        bool empty() const { return size() == 0; }

    private:
        WorldList* list_;
        std::size_t end_;
    };

    static View Current() { return View(World::CurrentState<WorldList>()); }

    // Appends `item` unless `slot` says it is listed already.
    static void Add(T& item, WorldListSlot& slot) {
        WorldList* list = World::CurrentState<WorldList>();
        if (!list || slot.Listed()) return;
        slot.list_ = list->serial_;
        slot.index_ = list->entries_.size();
        list->entries_.push_back({&item, &slot});
        ++list->members_;
    }
    // Takes the member out of the current world's list; nothing when it is not in that list.
    static void Remove(WorldListSlot& slot) {
        if (!slot.Listed()) return;
        WorldList* list = World::CurrentState<WorldList>();
        if (!list || slot.list_ != list->serial_) return;
        list->entries_[slot.index_] = {nullptr, nullptr};
        slot.list_ = 0;
        --list->members_;
        if (list->readers_ == 0) list->CompactIfHoley();
    }

private:
    static std::uint64_t NextSerial() {
        static std::uint64_t last = 0;
        return ++last;
    }
    void CompactIfHoley() {
        if (entries_.size() - members_ <= members_) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry entry = entries_[i];
            if (!entry.item) continue;
            entry.slot->index_ = kept;
            entries_[kept++] = entry;
        }
        entries_.resize(kept);
    }

    const std::uint64_t serial_ = NextSerial();
    std::vector<Entry> entries_;
    std::size_t members_ = 0;
    int readers_ = 0;
};

} // namespace engine
