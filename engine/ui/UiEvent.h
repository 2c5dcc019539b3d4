#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Variant.h"
#include "engine/resources/FieldCodec.h"
#include "engine/ui/PersistentCall.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

// A widget's listener list: calls authored in content files, then listeners added by code
// ((object, member function) delegates, so code can remove what it added).
template <class... Args> class UiEvent {
public:
    using Listener = Delegate<void(Args...)>;

    std::vector<PersistentCall> persistentCalls;

    void AddListener(Listener listener) { listeners_.push_back(listener); }
    void RemoveListener(Listener listener) {
        auto it = std::find(listeners_.begin(), listeners_.end(), listener);
        if (it != listeners_.end()) listeners_.erase(it);
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Listeners added or removed by a listener take effect from the next invocation.
    void Invoke(Args... args) {
        if (!persistentCalls.empty()) {
            const std::array<Variant, sizeof...(Args)> values{Variant(args)...};
            for (const PersistentCall& call : persistentCalls)
                call.Invoke(values);
        }
        if (listeners_.empty()) return;
        snapshot_.assign(listeners_.begin(), listeners_.end());
        for (std::size_t i = 0; i < snapshot_.size(); ++i)
            snapshot_[i](args...);
    }

private:
    std::vector<Listener> listeners_;
    std::vector<Listener> snapshot_; // reused so that invoking does not allocate
};

// A JSON array of listener objects.
template <class... Args> struct FieldCodec<UiEvent<Args...>> {
    static void Read(const nlohmann::json& v, UiEvent<Args...>& out, LoadContext& ctx) {
        FieldCodec<std::vector<PersistentCall>>::Read(v, out.persistentCalls, ctx);
    }
};

} // namespace engine
