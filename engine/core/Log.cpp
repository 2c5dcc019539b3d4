/*
 * Passes each log line to the trace, when that has a listener, and then to the sinks in the order
 * they were added. The sink list and token counter are shared by the whole process and have no
 * lock, so calls from several threads at once would race.
 */
#include "engine/core/Log.h"

#include "engine/core/Trace.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace engine {

namespace {
struct SinkEntry {
    int token;
    Log::Sink sink;
};
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}
int g_nextToken = 0;
} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view line) {
    if (Trace::Enabled()) Trace::Emit("log", {{"level", LevelName(level)}, {"text", line}});
    // A sink may add or remove sinks; walk a copy.
    const std::vector<SinkEntry> sinks = Sinks();
    for (const SinkEntry& s : sinks) s.sink(level, line);
}

int Log::AddSink(Sink sink) {
    // Tokens count up from 1, so a token already removed matches no later sink.
    Sinks().push_back({++g_nextToken, std::move(sink)});
    return g_nextToken;
}

void Log::RemoveSink(int token) {
    auto& sinks = Sinks();
    std::erase_if(sinks, [token](const SinkEntry& s) { return s.token == token; });
}

} // namespace engine
