/*
 * Builds one JSON entry per event and hands it to the listeners in the order they were added.
 * Adding or removing a listener also refreshes the cached count that Enabled tests, so the list
 * must change only through those two methods.
 */
#include "engine/core/Trace.h"

#include "engine/core/Time.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct ListenerEntry {
    int token;
    Trace::Listener listener;
};
std::vector<ListenerEntry>& Listeners() {
    static std::vector<ListenerEntry> listeners;
    return listeners;
}
int g_nextToken = 0;
} // namespace

void Trace::Emit(std::string_view type, nlohmann::json fields) {
    if (!Enabled()) return;
    nlohmann::json entry = nlohmann::json::object();
    entry["frame"] = Time::FrameCount();
    entry["type"] = type;
    // Merged last, so a field called "frame" or "type" replaces the value set above; fields that
    // are not an object are left out.
    if (fields.is_object()) entry.update(fields);
    // A copy, so a listener may add or remove listeners while it is called.
    const std::vector<ListenerEntry> listeners = Listeners();
    for (const ListenerEntry& l : listeners) l.listener(entry);
}

int Trace::AddListener(Listener listener) {
    Listeners().push_back({++g_nextToken, std::move(listener)});
    listenerCount_ = static_cast<int>(Listeners().size());
    return g_nextToken;
}

void Trace::RemoveListener(int token) {
    std::erase_if(Listeners(), [token](const ListenerEntry& l) { return l.token == token; });
    listenerCount_ = static_cast<int>(Listeners().size());
}

} // namespace engine
