/*
 * Numbers each new entry from the shared counter and forwards updates to its callback. Update does
 * not look at the pause flag; that is left to the caller.
 */
#include "framework/core/TLBasicSchedule.h"

TLBasicSchedule::TLBasicSchedule(TLScheduleType type, const TLLoopHandler& handler, TLOwner target,
                                 std::int32_t priority, bool pasued)
    : m_loopHandler(handler), m_pasued(pasued), m_scheduleType(type), m_priority(priority),
      m_id(++Schedule_ID), m_target(target) {}

void TLBasicSchedule::Update(float dlt) {
    m_loopHandler(dlt);
}

void TLBasicSchedule::Destroy() {
    m_target = TLOwner();
    m_loopHandler = TLLoopHandler();
}
