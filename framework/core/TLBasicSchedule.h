#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/TLOwner.h"
#include "framework/core/TLScheduleType.h"

#include <cstdint>

// A scheduler callback; it compares equal by (object, function), so callers can rebuild it.
using TLLoopHandler = engine::Delegate<void(float)>;

// One scheduler entry: an owner, a callback and the priority it runs at.
class TLBasicSchedule {
public:
    // Process-wide: the first entry ever made gets id 1.
    static inline std::int32_t Schedule_ID = 0;

    TLBasicSchedule(TLScheduleType type, const TLLoopHandler& handler, TLOwner target, std::int32_t priority,
                    bool pasued);
    virtual ~TLBasicSchedule() = default;
    TLBasicSchedule(const TLBasicSchedule&) = delete;
    TLBasicSchedule& operator=(const TLBasicSchedule&) = delete;

    virtual void Update(float dlt);
    void Destroy();

    std::int32_t ID() const { return m_id; }
    const TLLoopHandler& loopHandler() const { return m_loopHandler; }
    TLScheduleType type() const { return m_scheduleType; }
    TLOwner target() const { return m_target; }
    bool pasued() const { return m_pasued; }
    void pasued(bool value) { m_pasued = value; }
    std::int32_t priority() const { return m_priority; }
    void priority(std::int32_t value) { m_priority = value; }

protected:
    // Declared in the order the tick reads them, so that one cache line serves a call.
    TLLoopHandler m_loopHandler;
    bool m_pasued;

public:
    // True while the entry waits in the scheduler's removal list.
    bool isDirty = false;

protected:
    TLScheduleType m_scheduleType;
    std::int32_t m_priority;
    std::int32_t m_id;
    TLOwner m_target;
};
