#include "framework/core/TabLog.h"

#include "engine/core/Log.h"

// An error, so that a person running the game sees it: the table stays empty or short.
void TabLog::Failed(std::string_view table, std::string_view what) {
    engine::Log::Error(fmt::format("[ERROR] Failed to init TabManager:{}, {}", table, what));
}
