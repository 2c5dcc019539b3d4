/*
 * Counts frame time towards an optional first delay, then towards the interval, and calls back at
 * most once per tick. A delayed timer, even an endless one, goes through StepDelay until that
 * first call, then switches to its interval step. A repeat of zero or less means forever.
 */
#include "framework/core/TLScheduleTimer.h"

#include "framework/core/TLSchedule.h"

TLScheduleTimer::TLScheduleTimer(TLSchedule& schedule, const TLLoopHandler& handler, TLOwner target,
                                 float interval, float delay, std::int32_t repeat, std::int32_t priority,
                                 bool pasued)
    : TLBasicSchedule(TLScheduleType::TIMER, handler, target, priority, pasued), m_schedule(schedule) {
    ResetTimer(pasued, interval, delay, repeat, priority);
}

void TLScheduleTimer::ResetTimer(bool pasued, float interval, float delay, std::int32_t repeat,
                                 std::int32_t priority) {
    m_pasued = pasued;
    m_interval = interval;
    m_delay = delay;
    m_repeat = repeat;
    m_priority = priority;
    m_useDelay = delay > 0;
    m_forever = repeat <= 0;
    m_elapsed = 0;
    m_timerExecuted = 0;
}

void TLScheduleTimer::Update(float dlt) {
    const float elapsedBefore = m_elapsed;
    m_elapsed += dlt;
    if (m_forever && !m_useDelay) {
        if (StepForever()) m_loopHandler(0);
        return;
    }
    const bool due = m_useDelay ? StepDelay(elapsedBefore) : StepCounted();
    if (due) m_loopHandler(0);
    // Checked after the callback, so one that re-arms this timer zeroes the count and keeps it
    // alive. Removal during a tick only marks the entry, so this object outlives the call.
    if (RepeatsDone()) m_schedule.RemoveSchedule(m_loopHandler, m_target);
}

bool TLScheduleTimer::StepForever() {
    if (m_elapsed < m_interval) return false;
    m_elapsed = 0;
    return true;
}

// The time before this tick is kept, not reset: the next interval is measured on top of it.
bool TLScheduleTimer::StepDelay(float elapsedBefore) {
    if (m_elapsed < m_delay) return false;
    // With delay 2, interval 3 and ticks of 0.5, the first call comes at 2 and keeps 1.5, so the
    // second follows three ticks later.
    m_elapsed = elapsedBefore;
    ++m_timerExecuted;
    m_useDelay = false;
    return true;
}

bool TLScheduleTimer::StepCounted() {
    if (m_elapsed < m_interval) return false;
    m_elapsed = 0;
    ++m_timerExecuted;
    return true;
}
