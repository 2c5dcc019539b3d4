/*
 * Keeps the shared variables in a table that belongs to the current world, so another world starts
 * with its own. Callers get shared pointers: a variable still held survives Clear, but a later
 * Declare of its name makes a different one.
 */
#include "engine/fsm/FsmGlobals.h"

#include "engine/core/World.h"
#include "engine/core/WorldState.h"

#include <map>

namespace engine {

namespace {
struct GlobalTable : WorldState {
    std::map<std::string, std::shared_ptr<FsmVariable>, std::less<>> variables;
};
} // namespace

std::shared_ptr<FsmVariable> FsmGlobals::Declare(const std::string& name, FsmVarType type,
                                                 const Variant& initial) {
    GlobalTable* table = World::CurrentState<GlobalTable>();
    if (!table) return std::make_shared<FsmVariable>(name, type, initial); // no run to share it in
    // An existing global keeps its value and `initial` is ignored: if "score" stands at 7,
    // declaring it again with 0 and the same type returns the one holding 7.
    if (auto it = table->variables.find(name); it != table->variables.end())
        return it->second->Type() == type ? it->second : nullptr;
    auto variable = std::make_shared<FsmVariable>(name, type, initial);
    table->variables.emplace(name, variable);
    return variable;
}

std::shared_ptr<FsmVariable> FsmGlobals::Find(std::string_view name) {
    GlobalTable* table = World::CurrentState<GlobalTable>();
    if (!table) return nullptr;
    auto it = table->variables.find(name);
    return it == table->variables.end() ? nullptr : it->second;
}

std::shared_ptr<FsmVariable> FsmGlobals::Find(std::string_view name, FsmVarType type) {
    // A wrong type looks the same to the caller as a missing name.
    auto variable = Find(name);
    return variable && variable->Type() == type ? variable : nullptr;
}

void FsmGlobals::Clear() {
    if (GlobalTable* table = World::CurrentState<GlobalTable>()) table->variables.clear();
}

} // namespace engine
