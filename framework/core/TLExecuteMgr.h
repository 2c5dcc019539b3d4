#pragma once

#include "framework/core/TLSingleton.h"

#include <cstdint>
#include <functional>
#include <vector>

using SExecuteHandler = std::function<void()>;

// Coalesces requests for deferred jobs: any number of requests for an integer tag within a frame
// lead to one call of the tag's handler at the next scheduler tick. Tags run from 0 to total - 1;
// a tag outside that range is ignored.
class TLExecuteMgr : public TLSingleton<TLExecuteMgr> {
public:
    // Public so that tests can make their own; the game uses SP().
    TLExecuteMgr() = default;
    TLExecuteMgr(const TLExecuteMgr&) = delete;
    TLExecuteMgr& operator=(const TLExecuteMgr&) = delete;

    // Sizes the tables and registers the per-frame run with TLSchedule::SP.
    void Init(std::int32_t total);
    void RegisterHandler(std::int32_t tag, SExecuteHandler handler);
    void RemoveHandler(std::int32_t tag);
    // Requests one call at the next tick; a request without a handler is dropped.
    void ExecuteHandler(std::int32_t tag);
    void CancelHandler(std::int32_t tag);
    void ExecuteImmediateHandler(std::int32_t tag);
    bool IsPending(std::int32_t tag) const { return IsTag(tag) && m_tagList[Slot(tag)]; }

    // The scheduler's per-frame callback.
    void update(float dlt);

private:
    bool IsTag(std::int32_t tag) const { return tag >= 0 && tag < m_total; }
    static std::size_t Slot(std::int32_t tag) { return static_cast<std::size_t>(tag); }
    void ClearRequest(std::size_t slot);

    std::vector<SExecuteHandler> m_exeList;
    // One "requested" flag per tag (char, not the packed vector<bool>).
    std::vector<char> m_tagList;
    std::int32_t m_isDirty = 0;
    std::int32_t m_index = 0;
    std::int32_t m_total = 0;
};
