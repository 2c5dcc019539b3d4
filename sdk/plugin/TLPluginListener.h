#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

using TLPluginEventHandler = std::function<void(const std::string& data)>;

// The native SDK's generic notifications: a tag and a text. Handlers are called on whatever
// thread the notification arrives on, so they should only hand work over (set a flag).
class TLPluginListener {
public:
    // A tag takes one handler: registering it again is refused with an error, the first stays.
    bool AddEvent(const std::string& tag, TLPluginEventHandler handler);
    // A tag without a handler is ignored. Callable from any thread.
    void onCallFunc(const std::string& tag, const std::string& data);

    bool HasEvent(const std::string& tag) const;

private:
    mutable std::mutex m_lock;
    std::map<std::string, TLPluginEventHandler> mHandlerMaps;
};
