#include "framework/core/TLSchedule.h"

#include "framework/core/TLScheduleEntry.h"
#include "framework/core/TLScheduleRender.h"
#include "framework/core/TLScheduleTimer.h"

#include <algorithm>

void TLSchedule::AddScheduleEntry(const TLLoopHandler& handler, TLOwner target, bool pasued) {
    addSchedule(handler, target, 0, 0, 0, SCHEDULE_PRIORITY, pasued, TLScheduleType::SCHEDULE);
}

void TLSchedule::AddScheduleEntry(const TLLoopHandler& handler, TLOwner target, std::int32_t priority,
                                  bool pasued) {
    addSchedule(handler, target, 0, 0, 0, priority, pasued, TLScheduleType::SCHEDULE);
}

void TLSchedule::AddScheduleRender(const TLLoopHandler& handler, TLOwner target, bool pasued) {
    addSchedule(handler, target, 0, 0, 0, TLScheduleRender::RENDER_PRIORITY, pasued, TLScheduleType::RENDER);
}

void TLSchedule::AddScheduleTimer(const TLLoopHandler& handler, TLOwner target, float interval, bool pasued) {
    addSchedule(handler, target, interval, 0, -1, TIMER_PRIORITY, pasued, TLScheduleType::TIMER);
}

void TLSchedule::AddScheduleTimer(const TLLoopHandler& handler, TLOwner target, float interval,
                                  std::int32_t priority, bool pasued) {
    addSchedule(handler, target, interval, 0, -1, priority, pasued, TLScheduleType::TIMER);
}

void TLSchedule::AddScheduleTimer(const TLLoopHandler& handler, TLOwner target, float interval, float delay,
                                  std::int32_t repeat, std::int32_t priority, bool pasued) {
    addSchedule(handler, target, interval, delay, repeat, priority, pasued, TLScheduleType::TIMER);
}

void TLSchedule::addSchedule(const TLLoopHandler& handler, TLOwner target, float interval, float delay,
                             std::int32_t repeat, std::int32_t priority, bool pasued, TLScheduleType type) {
    if (TLBasicSchedule* existing = find(handler, target)) {
        updateExisting(*existing, interval, delay, repeat, priority, pasued, type);
        return;
    }
    std::unique_ptr<TLBasicSchedule> entry =
        createEntry(handler, target, interval, delay, repeat, priority, pasued, type);
    // An unknown kind registers nothing, and leaves no empty owner list behind.
    if (!entry) return;
    m_Alls[target].push_back(entry.get());
    m_lists.push_back(std::move(entry));
    m_isSort = true;
    m_runListsStale = true;
}

void TLSchedule::updateExisting(TLBasicSchedule& entry, float interval, float delay, std::int32_t repeat,
                                std::int32_t priority, bool pasued, TLScheduleType type) {
    if (type == TLScheduleType::TIMER) {
        // A per-frame or render entry cannot be re-armed as a timer: the request is ignored whole,
        // so it does not cancel a pending removal either.
        if (entry.type() != TLScheduleType::TIMER) return;
        cancelRemoval(entry);
        if (entry.priority() != priority) m_isSort = true;
        static_cast<TLScheduleTimer&>(entry).ResetTimer(pasued, interval, delay, repeat, priority);
        m_runListsStale = true;
        return;
    }
    if (type != TLScheduleType::SCHEDULE && type != TLScheduleType::RENDER) return;
    // Kind and priority stay as the first add made them.
    cancelRemoval(entry);
    setPaused(entry, pasued);
}

std::unique_ptr<TLBasicSchedule> TLSchedule::createEntry(const TLLoopHandler& handler, TLOwner target,
                                                         float interval, float delay, std::int32_t repeat,
                                                         std::int32_t priority, bool pasued,
                                                         TLScheduleType type) {
    switch (type) {
    case TLScheduleType::SCHEDULE:
        return std::make_unique<TLScheduleEntry>(handler, target, priority, pasued);
    case TLScheduleType::TIMER:
        return std::make_unique<TLScheduleTimer>(*this, handler, target, interval, delay, repeat, priority,
                                                 pasued);
    case TLScheduleType::RENDER:
        return std::make_unique<TLScheduleRender>(handler, target, pasued);
    }
    return nullptr;
}

void TLSchedule::PauseShcedule(const TLLoopHandler& handler, TLOwner target) {
    TLBasicSchedule* entry = find(handler, target);
    if (entry && !entry->isDirty) setPaused(*entry, true);
}

void TLSchedule::ResumeShcedule(const TLLoopHandler& handler, TLOwner target) {
    TLBasicSchedule* entry = find(handler, target);
    if (entry && !entry->isDirty) setPaused(*entry, false);
}

void TLSchedule::RemoveSchedule(const TLLoopHandler& handler, TLOwner target) {
    TLBasicSchedule* entry = find(handler, target);
    if (entry) markForRemoval(*entry);
}

void TLSchedule::RemoveAllSchedule(TLOwner target) {
    auto it = m_Alls.find(target);
    if (it == m_Alls.end()) return;
    for (TLBasicSchedule* entry : it->second)
        markForRemoval(*entry);
}

void TLSchedule::Update(float dlt) {
    // Only the director ticks; a callback ticking again would pull the run list from under the walk.
    if (m_runLen >= 0) return;
    if (m_isSort) {
        m_isSort = false;
        m_runListsStale = true;
        // Stable, so that equal priorities keep their order of creation, which is also their order
        // in memory: the walk then streams through the entries instead of hopping.
        std::stable_sort(m_lists.begin(), m_lists.end(),
                         [](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    }
    if (m_runListsStale) rebuildRunLists();
    runEntries(dlt);
    if (m_isRemoveDirty > 0) removeMarked();
}

void TLSchedule::rebuildRunLists() {
    m_runListsStale = false;
    m_runLists.clear();
    for (const auto& entry : m_lists) {
        m_runLists.push_back({entry->loopHandler(), entry.get(), entry->pasued() || entry->isDirty,
                              entry->type() == TLScheduleType::TIMER});
    }
}

// Indices, not iterators: callbacks may append to m_lists (beyond the cursor: they first run in
// the next tick), and nothing is taken out until the walk is over. Once a callback changed
// anything, the rest of the walk reads the entries' own flags.
void TLSchedule::runEntries(float dlt) {
    // Back to "not running" also when a callback throws, so that the next tick still runs.
    struct CursorReset {
        std::ptrdiff_t& cursor;
        ~CursorReset() { cursor = -1; }
    } reset{m_runLen};
    for (m_runLen = static_cast<std::ptrdiff_t>(m_runLists.size()) - 1; m_runLen >= 0; --m_runLen) {
        const RunSlot& slot = m_runLists[static_cast<std::size_t>(m_runLen)];
        const bool skip = m_runListsStale ? slot.entry->pasued() || slot.entry->isDirty : slot.skip;
        if (skip) continue;
        // Per-frame and render entries keep the base Update, which only calls the callback.
        if (slot.timer)
            slot.entry->Update(dlt);
        else
            slot.handler(dlt);
    }
}

void TLSchedule::removeMarked() {
    for (auto it = m_removeLists.rbegin(); it != m_removeLists.rend(); ++it) {
        TLBasicSchedule* entry = *it;
        auto owner = m_Alls.find(entry->target());
        if (owner == m_Alls.end()) continue;
        std::erase(owner->second, entry);
        if (owner->second.empty()) m_Alls.erase(owner);
        entry->Destroy();
    }
    // One stable pass keeps the run order sorted.
    std::erase_if(m_lists, [](const std::unique_ptr<TLBasicSchedule>& e) { return e->isDirty; });
    m_removeLists.clear();
    m_isRemoveDirty = 0;
    m_runLen = -1;
    m_runListsStale = true;
}

std::int32_t TLSchedule::compare(const TLBasicSchedule& a1, const TLBasicSchedule& a2) {
    if (a1.priority() > a2.priority()) return -1;
    if (a1.priority() < a2.priority()) return 1;
    return 0;
}

const TLBasicSchedule* TLSchedule::GetSchedule(const TLLoopHandler& handler, TLOwner target) const {
    return find(handler, target);
}

TLBasicSchedule* TLSchedule::find(const TLLoopHandler& handler, TLOwner target) const {
    auto it = m_Alls.find(target);
    if (it == m_Alls.end()) return nullptr;
    const std::int32_t index = findSchedule(it->second, handler);
    return index < 0 ? nullptr : it->second[static_cast<std::size_t>(index)];
}

std::int32_t TLSchedule::findSchedule(const TargetList& list, const TLLoopHandler& handler) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i]->loopHandler() == handler) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void TLSchedule::markForRemoval(TLBasicSchedule& entry) {
    if (entry.isDirty) return;
    entry.isDirty = true;
    m_removeLists.push_back(&entry);
    ++m_isRemoveDirty;
    m_runListsStale = true;
}

void TLSchedule::cancelRemoval(TLBasicSchedule& entry) {
    if (!entry.isDirty) return;
    entry.isDirty = false;
    std::erase(m_removeLists, &entry);
    --m_isRemoveDirty;
    m_runListsStale = true;
}

void TLSchedule::setPaused(TLBasicSchedule& entry, bool pasued) {
    if (entry.pasued() == pasued) return;
    entry.pasued(pasued);
    m_runListsStale = true;
}
