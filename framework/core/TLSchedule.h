#pragma once

#include "framework/core/TLBasicSchedule.h"
#include "framework/core/TLScheduleType.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The per-frame dispatcher for code that is not a scene component: per-frame entries, timers and
// render entries, each identified by (target, callback) and run in ascending priority.
// Callbacks may add, pause, resume and remove entries, themselves included, while a tick runs:
// removals take effect at the end of the tick.
class TLSchedule {
public:
    // Not owning: the director owns the instance and sets this at boot.
    static inline TLSchedule* SP = nullptr;

    static constexpr std::int32_t SCHEDULE_PRIORITY = 500;
    static constexpr std::int32_t TIMER_PRIORITY = 1000;

    TLSchedule() = default;
    TLSchedule(const TLSchedule&) = delete;
    TLSchedule& operator=(const TLSchedule&) = delete;

    void AddScheduleEntry(const TLLoopHandler& handler, TLOwner target, bool pasued = false);
    void AddScheduleEntry(const TLLoopHandler& handler, TLOwner target, std::int32_t priority, bool pasued);
    // A priority without the paused flag would silently convert to `pasued`.
    void AddScheduleEntry(const TLLoopHandler& handler, TLOwner target, std::int32_t priority) = delete;
    void AddScheduleRender(const TLLoopHandler& handler, TLOwner target, bool pasued = false);
    void AddScheduleTimer(const TLLoopHandler& handler, TLOwner target, float interval, bool pasued);
    void AddScheduleTimer(const TLLoopHandler& handler, TLOwner target, float interval, std::int32_t priority,
                          bool pasued);
    void AddScheduleTimer(const TLLoopHandler& handler, TLOwner target, float interval, float delay,
                          std::int32_t repeat, std::int32_t priority, bool pasued);

    void PauseShcedule(const TLLoopHandler& handler, TLOwner target);
    void ResumeShcedule(const TLLoopHandler& handler, TLOwner target);
    void RemoveSchedule(const TLLoopHandler& handler, TLOwner target);
    void RemoveAllSchedule(TLOwner target);

    // The tick, once per frame, with the frame's game time in seconds.
    void Update(float dlt);

    // Descending priority: the run walks the list from the end.
    static std::int32_t compare(const TLBasicSchedule& a1, const TLBasicSchedule& a2);

    // The live entry for the pair (also while it waits for removal), or null. For inspection only:
    // the pointer is valid until the entry is removed.
    const TLBasicSchedule* GetSchedule(const TLLoopHandler& handler, TLOwner target) const;
    std::size_t Count() const { return m_lists.size(); }
    std::size_t TargetCount() const { return m_Alls.size(); }

private:
    using TargetList = std::vector<TLBasicSchedule*>;
    // What the tick needs of an entry, packed: the walk streams through these instead of visiting
    // every entry on the heap. Valid while nothing changed since it was built.
    struct RunSlot {
        TLLoopHandler handler;
        TLBasicSchedule* entry;
        bool skip;
        bool timer;
    };

    void addSchedule(const TLLoopHandler& handler, TLOwner target, float interval, float delay,
                     std::int32_t repeat, std::int32_t priority, bool pasued, TLScheduleType type);
    void updateExisting(TLBasicSchedule& entry, float interval, float delay, std::int32_t repeat,
                        std::int32_t priority, bool pasued, TLScheduleType type);
    std::unique_ptr<TLBasicSchedule> createEntry(const TLLoopHandler& handler, TLOwner target, float interval,
                                                 float delay, std::int32_t repeat, std::int32_t priority,
                                                 bool pasued, TLScheduleType type);
    TLBasicSchedule* find(const TLLoopHandler& handler, TLOwner target) const;
    static std::int32_t findSchedule(const TargetList& list, const TLLoopHandler& handler);
    void setPaused(TLBasicSchedule& entry, bool pasued);
    void markForRemoval(TLBasicSchedule& entry);
    void cancelRemoval(TLBasicSchedule& entry);
    void rebuildRunLists();
    void runEntries(float dlt);
    void removeMarked();

    // Per-owner index; a target is present only while it has at least one entry.
    std::unordered_map<TLOwner, TargetList> m_Alls;
    // Owns every live entry, in run order (walked from the end) once sorted.
    std::vector<std::unique_ptr<TLBasicSchedule>> m_lists;
    std::vector<TLBasicSchedule*> m_removeLists;
    bool m_isSort = false;
    std::int32_t m_isRemoveDirty = 0;
    // m_lists in the same order; rebuilt at the next tick after any change.
    std::vector<RunSlot> m_runLists;
    bool m_runListsStale = false;
    // Cursor of the running tick.
    std::ptrdiff_t m_runLen = -1;
};
