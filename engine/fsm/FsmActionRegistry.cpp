/*
 * Stores action types by name for the whole program, in one registry made on first use.
 */
#include "engine/fsm/FsmActionRegistry.h"

namespace engine {

FsmActionRegistry& FsmActionRegistry::Instance() {
    static FsmActionRegistry registry;
    return registry;
}

FsmActionInfo& FsmActionRegistry::Add(FsmActionInfo info) {
    // The slot is found before the info is moved from. Replacing a name destroys its old info, so
    // pointers from an earlier Add or Find end there.
    auto& slot = types_[info.name];
    slot = std::make_unique<FsmActionInfo>(std::move(info));
    return *slot;
}

const FsmActionInfo* FsmActionRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

std::vector<std::string> FsmActionRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : types_)
        names.push_back(name);
    return names;
}

} // namespace engine
