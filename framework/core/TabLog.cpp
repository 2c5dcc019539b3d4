#include "framework/core/TabLog.h"

#include "engine/core/Log.h"

void TabLog::Failed(std::string_view table, std::string_view what) {
    engine::Log::Info(fmt::format("[ERROR] Failed to init TabManager:{}, {}", table, what));
}
