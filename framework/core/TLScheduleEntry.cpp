/*
 * Builds the SCHEDULE kind, whose callback the tick calls directly with the frame time.
 */
#include "framework/core/TLScheduleEntry.h"

TLScheduleEntry::TLScheduleEntry(const TLLoopHandler& handler, TLOwner target, std::int32_t priority,
                                 bool pasued)
    : TLBasicSchedule(TLScheduleType::SCHEDULE, handler, target, priority, pasued) {}
