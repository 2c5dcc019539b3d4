#pragma once

#include "framework/core/TLBasicSchedule.h"

class TLSchedule;

// An entry that calls back after a delay, then every interval, a number of times or forever.
// Its callback always receives 0, not the elapsed time.
class TLScheduleTimer final : public TLBasicSchedule {
public:
    // `schedule` is the scheduler that holds the entry: a counted timer removes itself from it.
    TLScheduleTimer(TLSchedule& schedule, const TLLoopHandler& handler, TLOwner target, float interval,
                    float delay, std::int32_t repeat, std::int32_t priority, bool pasued);

    void ResetTimer(bool pasued, float interval, float delay, std::int32_t repeat, std::int32_t priority);
    void Update(float dlt) override;

private:
    // Each returns whether the callback is due this tick; state is updated first so the callback
    // may re-arm or remove its own timer.
    bool StepForever();
    bool StepDelay(float elapsedBefore);
    bool StepCounted();
    bool RepeatsDone() const { return !m_forever && m_timerExecuted >= m_repeat; }

    TLSchedule& m_schedule;
    float m_interval = 0;
    float m_delay = 0;
    std::int32_t m_repeat = 0;
    bool m_useDelay = false;
    bool m_forever = true;
    float m_elapsed = 0;
    std::int32_t m_timerExecuted = 0;
};
