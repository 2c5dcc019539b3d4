/*
 * Builds the RENDER kind, whose priority the caller cannot choose.
 */
#include "framework/core/TLScheduleRender.h"

TLScheduleRender::TLScheduleRender(const TLLoopHandler& handler, TLOwner target, bool pasued)
    : TLBasicSchedule(TLScheduleType::RENDER, handler, target, RENDER_PRIORITY, pasued) {}
