#pragma once

#include "engine/fsm/FsmVariable.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Variables shared by every machine, found by name. They live until cleared (a new run, a test).
class FsmGlobals {
public:
    // The global of that name, made with `initial` when there is none yet. Null when a global
    // of that name exists with another type.
    static std::shared_ptr<FsmVariable> Declare(const std::string& name, FsmVarType type,
                                                const Variant& initial = {});
    static std::shared_ptr<FsmVariable> Find(std::string_view name);
    // Null unless the global exists and has that type.
    static std::shared_ptr<FsmVariable> Find(std::string_view name, FsmVarType type);
    static void Clear();
};

} // namespace engine
