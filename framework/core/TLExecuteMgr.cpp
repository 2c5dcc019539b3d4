#include "framework/core/TLExecuteMgr.h"

#include "framework/core/TLSchedule.h"

#include <algorithm>
#include <utility>

void TLExecuteMgr::Init(std::int32_t total) {
    m_total = std::max(total, 0);
    m_exeList.assign(Slot(m_total), SExecuteHandler());
    m_tagList.assign(Slot(m_total), false);
    m_isDirty = 0;
    if (TLSchedule::SP)
        TLSchedule::SP->AddScheduleEntry(TLLoopHandler::Bind<&TLExecuteMgr::update>(this), this,
                                         TLSchedule::SCHEDULE_PRIORITY, false);
}

void TLExecuteMgr::RegisterHandler(std::int32_t tag, SExecuteHandler handler) {
    if (IsTag(tag)) m_exeList[Slot(tag)] = std::move(handler);
}

void TLExecuteMgr::RemoveHandler(std::int32_t tag) {
    if (IsTag(tag)) m_exeList[Slot(tag)] = nullptr;
}

void TLExecuteMgr::ExecuteHandler(std::int32_t tag) {
    if (!IsTag(tag) || m_tagList[Slot(tag)] || !m_exeList[Slot(tag)]) return;
    m_tagList[Slot(tag)] = true;
    ++m_isDirty;
}

void TLExecuteMgr::CancelHandler(std::int32_t tag) {
    if (IsTag(tag)) ClearRequest(Slot(tag));
}

void TLExecuteMgr::ExecuteImmediateHandler(std::int32_t tag) {
    if (!IsTag(tag)) return;
    ClearRequest(Slot(tag));
    if (m_exeList[Slot(tag)]) m_exeList[Slot(tag)]();
}

// The flag is cleared before the call, so a handler that requests its own tag again is served at
// the next tick instead of being lost; a request for a higher tag is served in this same run.
void TLExecuteMgr::update(float /*dlt*/) {
    if (m_isDirty <= 0) return;
    for (m_index = 0; m_index < m_total; ++m_index) {
        const std::size_t slot = Slot(m_index);
        if (!m_tagList[slot]) continue;
        ClearRequest(slot);
        // Copied: the handler may replace or remove its own slot while it runs.
        if (SExecuteHandler handler = m_exeList[slot]) handler();
    }
}

void TLExecuteMgr::ClearRequest(std::size_t slot) {
    if (!m_tagList[slot]) return;
    m_tagList[slot] = false;
    --m_isDirty;
}
