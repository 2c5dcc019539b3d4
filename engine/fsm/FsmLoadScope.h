#pragma once

#include "engine/core/Variant.h"
#include "engine/fsm/FsmVariable.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LoadContext;
class StateMachine;

// Where the loader is inside one machine (for messages) and what its parameters may name:
// the machine's variables, the globals, its events, the file's objects.
class FsmLoadScope {
public:
    FsmLoadScope(LoadContext& ctx, StateMachine& machine) : ctx_(ctx), machine_(machine) {}

    LoadContext& Context() const { return ctx_; }
    StateMachine& Machine() const { return machine_; }

    std::string file; // the machine file the members came from, "" when they are the component's own
    std::string state;
    std::string action;
    std::string param;
    std::vector<std::shared_ptr<FsmVariable>> variables;
    std::vector<std::string> events;
    // Set by a parameter that sends to other machines: the action's events need not be ours.
    bool foreignEvents = false;

    bool HasEvent(std::string_view event) const;
    // A machine variable, else a global; null when neither exists.
    std::shared_ptr<FsmVariable> FindVariable(std::string_view name) const;
    // "$name" binds a variable; "$$..." is a literal starting with '$'.
    static bool IsVariableReference(const nlohmann::json& value);
    std::shared_ptr<FsmVariable> ResolveVariable(const nlohmann::json& reference, FsmVarType type);

    // A literal of the given type; fails with the place for a value of another shape.
    Variant ReadValue(const nlohmann::json& value, FsmVarType type);

    // "... machine 'M': state 'S': action 'A': parameter 'p': message"
    [[noreturn]] void Fail(const std::string& message) const;

private:
    LoadContext& ctx_;
    StateMachine& machine_;
};

} // namespace engine
