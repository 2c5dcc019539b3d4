#pragma once

#include "engine/core/Delegate.h"

#include <algorithm>
#include <vector>

namespace engine {

// An invocation list: adding the same delegate twice makes it run twice; removing takes out
// the most recently added equal one. Invoking walks a copy, so callbacks may add or remove.
template <class... Args> class MulticastDelegate {
public:
    using Callback = Delegate<void(Args...)>;

    void Add(Callback callback) { list_.push_back(callback); }
    void Remove(Callback callback) {
        auto it = std::find(list_.rbegin(), list_.rend(), callback);
        if (it != list_.rend()) list_.erase(std::next(it).base());
    }
    bool Empty() const { return list_.empty(); }
    std::size_t Count() const { return list_.size(); }
    void Clear() { list_.clear(); }

    void Invoke(Args... args) const {
        const std::vector<Callback> snapshot = list_;
        for (const Callback& c : snapshot) c(args...);
    }

private:
    std::vector<Callback> list_;
};

} // namespace engine
