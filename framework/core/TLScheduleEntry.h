#pragma once

#include "framework/core/TLBasicSchedule.h"

// A per-frame entry at the caller's priority.
class TLScheduleEntry final : public TLBasicSchedule {
public:
    TLScheduleEntry(const TLLoopHandler& handler, TLOwner target, std::int32_t priority, bool pasued);
};
