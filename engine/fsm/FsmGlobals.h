#pragma once

#include "engine/fsm/FsmVariable.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Variables shared by every machine of the current world, found by name. They live with the world
// (a new world is a new run) or until cleared.
class FsmGlobals {
public:
    // The global of that name, made with `initial` when there is none yet. Null when a global
    // of that name exists with another type. Without a current world the variable is shared with
    // nobody.
    static std::shared_ptr<FsmVariable> Declare(const std::string& name, FsmVarType type,
                                                const Variant& initial = {});
    static std::shared_ptr<FsmVariable> Find(std::string_view name);
    // Null unless the global exists and has that type.
    static std::shared_ptr<FsmVariable> Find(std::string_view name, FsmVarType type);
    static void Clear();
};

} // namespace engine
