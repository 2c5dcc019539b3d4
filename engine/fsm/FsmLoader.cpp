/*
 * Compiles the JSON members of a state machine into variables, events, states, transitions and
 * actions. Compile runs the readers in a fixed order: globals, variables and events come first,
 * because parameters and transitions look them up through the shared FsmLoadScope; states follow,
 * and then the checks that need the full list of states. Results gather in the scope and in locals
 * until the end, when they are handed to the machine. Structural errors throw, while a parameter
 * value that cannot be read costs only that parameter.
 */
#include "engine/fsm/FsmLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/FsmActionRegistry.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/FsmLoadScope.h"
#include "engine/fsm/FsmParamCodec.h"
#include "engine/fsm/FsmSource.h"
#include "engine/fsm/StateMachine.h"
#include "engine/resources/LoadContext.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

// Guards the callers' items() loops, which would also walk an array and take its indices "0", "1"
// as names.
void ExpectObject(const nlohmann::json& value, const char* what, const FsmLoadScope& scope) {
    if (!value.is_object())
        scope.Fail(std::string("\"") + what + "\" must be a JSON object, found " + value.dump());
}

// The value pointer leads into the JSON being read, so a spec must not outlive that document; null
// means that no value was given.
struct VariableSpec {
    FsmVarType type;
    const nlohmann::json* value = nullptr;
};

// Accepts a bare type name such as "int", or {"type": "int", "value": 3}. In the short form
// typeName stays on the declaration itself, so both forms go through the same checks at the end.
VariableSpec ReadVariableSpec(const std::string& name, const nlohmann::json& declared,
                              const FsmLoadScope& scope) {
    const nlohmann::json* typeName = &declared;
    VariableSpec out{FsmVarType::Int, nullptr};
    if (declared.is_object()) {
        for (const auto& [key, member] : declared.items())
            if (key != "type" && key != "value")
                scope.Fail("variable '" + name + "': unknown member '" + key + "'");
        if (!declared.contains("type")) scope.Fail("variable '" + name + "' needs a \"type\"");
        typeName = &declared["type"];
        if (declared.contains("value")) out.value = &declared["value"];
    }
    if (!typeName->is_string())
        scope.Fail("variable '" + name + "': expected a type name, found " + typeName->dump());
    const auto type = FsmVariable::ParseType(typeName->get<std::string>());
    if (!type)
        scope.Fail("variable '" + name + "': unknown variable type '" + typeName->get<std::string>() +
                   "' (int, float, bool, string, vec2, vec3, object, gameObject)");
    out.type = *type;
    return out;
}

} // namespace

// Absent members are skipped: a body without "states" gives a machine with no states and an empty
// start name, whereas an empty "states" object fails.
void FsmLoader::Compile(const FsmSource& body, StateMachine& machine, LoadContext& ctx) {
    FsmLoadScope scope(ctx, machine);
    scope.file = body.File();
    // Starts from the machine's current setting, so a body that omits the member leaves it as it
    // was.
    bool restartOnEnable = machine.RestartOnEnable();
    if (body.Has("restartOnEnable")) {
        if (!body["restartOnEnable"].is_boolean()) scope.Fail("\"restartOnEnable\" must be true or false");
        restartOnEnable = body["restartOnEnable"].get<bool>();
    }
    if (body.Has("globals")) ReadVariables(body["globals"], scope, true);
    if (body.Has("variables")) ReadVariables(body["variables"], scope, false);
    if (body.Has("events")) ReadEvents(body["events"], scope);

    std::vector<std::unique_ptr<FsmState>> states;
    if (body.Has("states")) {
        const auto& members = body["states"];
        ExpectObject(members, "states", scope);
        if (members.empty()) scope.Fail("a machine needs at least one state");
        for (const auto& [name, stateBody] : members.items()) {
            states.push_back(std::make_unique<FsmState>(machine, name));
            scope.state = name;
            ReadState(name, stateBody, *states.back(), scope);
        }
        scope.state.clear();
    }
    auto hasState = [&](const std::string& name) {
        return std::any_of(states.begin(), states.end(), [&](const auto& s) { return s->Name() == name; });
    };
    // Targets are checked in a second pass, because a state may lead to one that is read after it.
    for (const auto& state : states) {
        scope.state = state->Name();
        for (const FsmTransition& t : state->Transitions())
            if (!hasState(t.target))
                scope.Fail("transition on '" + t.event + "' goes to unknown state '" + t.target + "'");
    }
    scope.state.clear();

    std::vector<std::pair<std::string, std::string>> globalTransitions;
    if (body.Has("globalTransitions")) ReadTransitions(body["globalTransitions"], scope, globalTransitions);
    for (const auto& [event, target] : globalTransitions)
        if (!hasState(target))
            scope.Fail("global transition on '" + event + "' goes to unknown state '" + target + "'");

    // An explicit start must name an existing state. Without one, a single state is chosen,
    // several are an error, and none leaves the name empty.
    std::string start;
    if (body.Has("start")) {
        if (!body["start"].is_string()) scope.Fail("\"start\" must be a state name");
        start = body["start"].get<std::string>();
        if (!hasState(start)) scope.Fail("start state '" + start + "' is not one of its states");
    } else if (states.size() > 1) {
        scope.Fail("a machine with several states needs a \"start\" state");
    } else if (!states.empty()) {
        start = states.front()->Name();
    }

    // Everything read: only now does the machine change.
    machine.SetRestartOnEnable(restartOnEnable);
    machine.SetStartState(start);
    machine.SetSourceFile(scope.file.empty() ? ctx.File() : scope.file);
    // Actions already hold shared pointers to these variables, so moving the list does not disturb
    // their bindings. The scope can no longer look up machine variables after this.
    machine.AdoptVariables(std::move(scope.variables));
    for (std::string& event : scope.events)
        machine.AddEvent(std::move(event));
    for (auto& [event, target] : globalTransitions)
        machine.AddGlobalTransition(event, target);
    machine.AdoptStates(std::move(states));
}

void FsmLoader::ReadVariables(const nlohmann::json& members, FsmLoadScope& scope, bool global) {
    ExpectObject(members, global ? "globals" : "variables", scope);
    for (const auto& [name, declared] : members.items()) {
        const VariableSpec s = ReadVariableSpec(name, declared, scope);
        Variant initial = FsmVariable::DefaultOf(s.type);
        // A JSON null counts as no value and keeps the type's default.
        if (s.value && !s.value->is_null()) {
            // The variable's name is used as the parameter, so that an error from ReadValue says
            // which declaration was wrong.
            scope.param = name;
            initial = scope.ReadValue(*s.value, s.type);
            scope.param.clear();
        }
        // Globals are not added to scope.variables; FindVariable reaches them through FsmGlobals.
        if (global) {
            if (!FsmGlobals::Declare(name, s.type, initial))
                scope.Fail("global '" + name + "' already exists with another type");
            continue;
        }
        // Only this machine's variables are compared, so one may share its name with a global and
        // then hides it.
        const bool taken = std::any_of(scope.variables.begin(), scope.variables.end(),
                                       [&wanted = name](const auto& v) { return v->Name() == wanted; });
        if (taken) scope.Fail("variable '" + name + "' is declared twice");
        scope.variables.push_back(std::make_shared<FsmVariable>(name, s.type, initial));
    }
}

void FsmLoader::ReadEvents(const nlohmann::json& events, FsmLoadScope& scope) {
    if (!events.is_array()) scope.Fail("\"events\" must be an array of event names");
    for (const auto& e : events) {
        if (!e.is_string() || e.get<std::string>().empty())
            scope.Fail("an event must be a name, found " + e.dump());
        // A repeated name, or the built-in Finished, is dropped quietly, since HasEvent already
        // accepts it.
        if (!scope.HasEvent(e.get<std::string>())) scope.events.push_back(e.get<std::string>());
    }
}

void FsmLoader::ReadState(const std::string& name, const nlohmann::json& body, FsmState& state,
                          FsmLoadScope& scope) {
    if (!body.is_object()) scope.Fail("a state must be a JSON object, found " + body.dump());
    for (const auto& [key, member] : body.items())
        if (key != "actions" && key != "on")
            scope.Fail("unknown member '" + key + "' of state '" + name + "'");
    if (body.contains("actions")) {
        const auto& actions = body["actions"];
        if (!actions.is_array()) scope.Fail("\"actions\" must be an array");
        for (const auto& action : actions)
            ReadAction(action, state, scope);
        // Cleared so that an error in the transitions below is not blamed on the last action.
        scope.action.clear();
    }
    if (body.contains("on")) {
        std::vector<std::pair<std::string, std::string>> transitions;
        ReadTransitions(body["on"], scope, transitions);
        for (auto& [event, target] : transitions)
            state.On(event, target);
    }
}

void FsmLoader::ReadAction(const nlohmann::json& body, FsmState& state, FsmLoadScope& scope) {
    // Cleared before the first test, so that a malformed entry is not reported under the previous
    // action's name.
    scope.action.clear();
    scope.param.clear();
    if (!body.is_object() || !body.contains("action") || !body["action"].is_string())
        scope.Fail("an action must be an object with an \"action\" name, found " + body.dump());
    scope.action = body["action"].get<std::string>();
    const FsmActionInfo* info = FsmActionRegistry::Instance().Find(scope.action);
    if (!info) scope.Fail("unknown action");
    // A parameter name the action does not have is a hard error, unlike a bad value for a known
    // one.
    for (const auto& [key, value] : body.items())
        if (key != "action" && !info->params.contains(key)) {
            scope.param = key;
            scope.Fail("unknown parameter");
        }
    // Empty for the first call, which fills it with the keys that failed. If a float "speed" is
    // given "fast" and "time" is given 2, the first call logs and records "speed", and the second
    // builds a new action with only "time" read.
    std::set<std::string> unusable;
    std::unique_ptr<FsmAction> action = MakeAction(*info, body, scope, unusable);
    // A value that cannot be used leaves its parameter at its default, read again on a fresh action
    // so that nothing of the failed reading stays behind.
    if (!unusable.empty()) action = MakeAction(*info, body, scope, unusable);
    for (const auto& check : info->checks) {
        // The catch relies on scope.param naming the parameter the check objected to; an error
        // under any other name, or none, is passed on.
        try {
            check(*action, scope);
        } catch (const ContentError&) {
            // A parameter already reported keeps its default, which its own check may not like.
            if (!unusable.contains(scope.param)) throw;
        }
        // Reset so that a name left by one check is not mistaken for that of the next.
        scope.param.clear();
    }
    state.AddAction(std::move(action));
}

// The state of the set on entry selects the mode: when empty, failures are logged and collected;
// otherwise the listed keys are skipped and a new failure throws.
std::unique_ptr<FsmAction> FsmLoader::MakeAction(const FsmActionInfo& info, const nlohmann::json& body,
                                                 FsmLoadScope& scope, std::set<std::string>& unusable) {
    // Taken before the loop, since the first insertion makes the set non-empty and a second bad
    // value must still be collected.
    const bool firstReading = unusable.empty();
    std::unique_ptr<FsmAction> action = info.create();
    action->typeName_ = &info.name;
    // Comes before the parameters are read, so that values from the file replace the defaults and
    // not the other way round.
    action->Reset();
    // Cleared for each reading, because a parameter that targets other machines sets it and the
    // answer for an earlier action must not carry over.
    scope.foreignEvents = false;
    for (const auto& [key, value] : body.items()) {
        if (key == "action" || unusable.contains(key)) continue;
        scope.param = key;
        try {
            // The find cannot miss, because ReadAction has already refused keys that are not in
            // params.
            info.params.find(key)->second.read(*action, value, scope);
        } catch (const ContentError& e) {
            if (!firstReading) throw;
            Log::Warning(e.message + "; the parameter keeps its default");
            unusable.insert(key);
        }
    }
    scope.param.clear();
    return action;
}

// Checks event names but not targets, because the states may not all have been read yet; Compile
// checks the targets afterwards.
void FsmLoader::ReadTransitions(const nlohmann::json& members, FsmLoadScope& scope,
                                std::vector<std::pair<std::string, std::string>>& out) {
    ExpectObject(members, "on", scope);
    for (const auto& [event, target] : members.items()) {
        if (!scope.HasEvent(event)) scope.Fail("transition on unknown event '" + event + "'");
        if (!target.is_string())
            scope.Fail("transition on '" + event + "' must name a state, found " + target.dump());
        out.emplace_back(event, target.get<std::string>());
    }
}

void FsmParamCodec<FsmMachineRef>::Read(const nlohmann::json& value, FsmMachineRef& out,
                                        FsmLoadScope& scope) {
    // Null gives an empty reference, for which IsNone is true.
    if (value.is_null()) {
        out = FsmMachineRef();
        return;
    }
    if (!value.is_string()) scope.Fail("expected \"path\" or \"path#machine\", found " + value.dump());
    const std::string text = value.get<std::string>();
    const std::size_t hash = text.find('#');
    // Without a '#', hash is npos and substr takes the whole text. The name needs its own test,
    // since npos + 1 wraps to 0 and would copy the path into it. "Door#Lock" splits into "Door"
    // and "Lock".
    const std::string path = text.substr(0, hash);
    const std::string name = hash == std::string::npos ? std::string() : text.substr(hash + 1);
    // Stays in use when the path is empty, so "#Lock" looks on the object that owns the machine
    // being loaded.
    GameObject* object = &scope.Machine().gameObject();
    if (!path.empty()) {
        try {
            object = &scope.Context().ResolveObject(path);
        } catch (const ContentError&) {
            scope.Fail("references missing object '" + path + "'");
        }
    }
    StateMachine* machine = StateMachine::Find(*object, name);
    if (!machine)
        scope.Fail("object '" + object->Name() + "' has no state machine" +
                   (name.empty() ? "" : " '" + name + "'"));
    out = FsmMachineRef(machine);
}

} // namespace engine
