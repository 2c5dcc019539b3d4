#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

namespace engine {

// The run's record of what happened: one JSON object per entry, each with its frame number.
// Off unless a listener is attached, so that nothing is built when nobody reads it.
class Trace {
public:
    using Listener = std::function<void(const nlohmann::json&)>;

    // Inline: checked on hot paths (every event raise) before anything is built.
    static bool Enabled() { return listenerCount_ > 0; }
    // Adds "type" and "frame" to the fields and hands the entry to every listener.
    static void Emit(std::string_view type, nlohmann::json fields);

    static int AddListener(Listener listener);
    static void RemoveListener(int token);

private:
    static inline int listenerCount_ = 0;
};

} // namespace engine
