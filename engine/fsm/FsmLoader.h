#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>

namespace engine {

class FsmAction;
struct FsmActionInfo;
class FsmLoadScope;
class FsmSource;
class FsmState;
class LoadContext;
class StateMachine;

// Turns the body of a machine in a scene or template file into states, actions and variables
// (format in docs/state-machines.md). A failure throws through the context, naming the file,
// the machine, the state and the action; the machine is only changed when all of it is good.
// A parameter whose value cannot be used (wrong type, unknown variable, missing object or asset)
// is the exception: it warns with the same place and keeps its default, so one slip in a level
// script does not take the whole level away.
class FsmLoader {
public:
    static void Compile(const FsmSource& body, StateMachine& machine, LoadContext& ctx);

private:
    static void ReadVariables(const nlohmann::json& members, FsmLoadScope& scope, bool global);
    static void ReadEvents(const nlohmann::json& events, FsmLoadScope& scope);
    static void ReadState(const std::string& name, const nlohmann::json& body, FsmState& state,
                          FsmLoadScope& scope);
    static void ReadAction(const nlohmann::json& body, FsmState& state, FsmLoadScope& scope);
    // Reads the action's parameters; one whose value cannot be used is logged and added to
    // `unusable` on the first reading, and skipped on a later one.
    static std::unique_ptr<FsmAction> MakeAction(const FsmActionInfo& info, const nlohmann::json& body,
                                                 FsmLoadScope& scope, std::set<std::string>& unusable);
    static void ReadTransitions(const nlohmann::json& members, FsmLoadScope& scope,
                                std::vector<std::pair<std::string, std::string>>& out);
};

} // namespace engine
