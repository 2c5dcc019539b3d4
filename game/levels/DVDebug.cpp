#include "game/levels/DVDebug.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

void DVDebug::AddLogs(std::int32_t number) {
    logs += std::to_string(number) + "\n";
}

void DVDebug::AddLogs(const std::string& str) {
    logs += str + "\n";
}

void DVDebug::AddLogs(float f) {
    // The shortest text that reads back as the same number.
    logs += fmt::format("{}", f) + "\n";
}

void DVDebug::End() {
    engine::Log::Info(logs);
    logs.clear();
}
