#include "framework/core/TLBasicSchedule.h"

TLBasicSchedule::TLBasicSchedule(TLScheduleType type, const TLLoopHandler& handler, const void* target,
                                 std::int32_t priority, bool pasued)
    : m_scheduleType(type), m_target(target), m_loopHandler(handler), m_priority(priority), m_pasued(pasued),
      m_id(++Schedule_ID) {}

void TLBasicSchedule::Update(float dlt) {
    m_loopHandler(dlt);
}

void TLBasicSchedule::Destroy() {
    m_target = nullptr;
    m_loopHandler = TLLoopHandler();
}
