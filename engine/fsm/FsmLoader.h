#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class FsmLoadScope;
class FsmState;
class LoadContext;
class StateMachine;

// Turns the body of a machine in a scene or template file into states, actions and variables
// (format in docs/state-machines.md). A failure throws through the context, naming the file,
// the machine, the state and the action; the machine is only changed when all of it is good.
class FsmLoader {
public:
    static void Compile(const nlohmann::json& body, StateMachine& machine, LoadContext& ctx);

private:
    static void ReadVariables(const nlohmann::json& members, FsmLoadScope& scope, bool global);
    static void ReadEvents(const nlohmann::json& events, FsmLoadScope& scope);
    static void ReadState(const std::string& name, const nlohmann::json& body, FsmState& state,
                          FsmLoadScope& scope);
    static void ReadAction(const nlohmann::json& body, FsmState& state, FsmLoadScope& scope);
    static void ReadTransitions(const nlohmann::json& members, FsmLoadScope& scope,
                                std::vector<std::pair<std::string, std::string>>& out);
};

} // namespace engine
