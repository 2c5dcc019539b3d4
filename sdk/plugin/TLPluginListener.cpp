/*
 * Keeps one handler for a tag and runs it when a notification with that tag arrives. A mutex
 * guards the map.
 */
#include "sdk/plugin/TLPluginListener.h"

#include "engine/core/Log.h"

bool TLPluginListener::AddEvent(const std::string& tag, TLPluginEventHandler handler) {
    {
        std::lock_guard guard(m_lock);
        // Lookup and insertion share one lock, so two threads adding the same tag cannot both
        // succeed.
        if (!mHandlerMaps.contains(tag)) {
            mHandlerMaps.emplace(tag, std::move(handler));
            return true;
        }
    }
    engine::Log::Error("TLPluginListener: the tag \"" + tag + "\" has a handler already");
    return false;
}

void TLPluginListener::onCallFunc(const std::string& tag, const std::string& data) {
    TLPluginEventHandler handler;
    {
        std::lock_guard guard(m_lock);
        auto found = mHandlerMaps.find(tag);
        if (found == mHandlerMaps.end()) return;
        // Copied, so the call below depends on neither the lock nor the map entry.
        handler = found->second;
    }
    // Outside the lock: a handler may register further tags.
    if (handler) handler(data);
}

bool TLPluginListener::HasEvent(const std::string& tag) const {
    std::lock_guard guard(m_lock);
    return mHandlerMaps.contains(tag);
}
