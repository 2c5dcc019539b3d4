#include "framework/core/TLScheduleEntry.h"

TLScheduleEntry::TLScheduleEntry(const TLLoopHandler& handler, const void* target, std::int32_t priority,
                                 bool pasued)
    : TLBasicSchedule(TLScheduleType::SCHEDULE, handler, target, priority, pasued) {}
