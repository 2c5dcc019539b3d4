#pragma once

#include "framework/core/TLBasicSchedule.h"

// A per-frame entry that runs after everything else: its priority is fixed.
class TLScheduleRender final : public TLBasicSchedule {
public:
    static constexpr std::int32_t RENDER_PRIORITY = 5000;

    TLScheduleRender(const TLLoopHandler& handler, TLOwner target, bool pasued);
};
