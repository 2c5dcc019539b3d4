/*
 * Writes one log line on entry and finishes; the level match is exact, so "Warning" or an empty
 * level logs as Info.
 */
#include "engine/fsm/actions/FsmLog.h"

#include "engine/core/Log.h"

namespace engine {

void FsmLog::OnEnter() {
    const std::string& l = level.Value();
    const LogLevel chosen = l == "warning" ? LogLevel::Warning
                            : l == "error" ? LogLevel::Error
                                           : LogLevel::Info;
    Log::Write(chosen, text.Value());
    Finish();
}

} // namespace engine
