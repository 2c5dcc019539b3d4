/*
 * Checks state machines in two passes. The first visits the actions, holds each against the action
 * registry and notes the events it sends and the states it names outright; the second works out
 * each machine's transitions and compares them with those notes. The notes must be complete before
 * the comparison, since an event sent in one state may be taken in another. An index of machine
 * names by file and object, built beforehand, answers references from one machine to another.
 */
#include "app/lint/MachineCheck.h"

#include "app/lint/LintContent.h"
#include "app/lint/LintReport.h"

#include "engine/fsm/FsmActionRegistry.h"

#include <map>
#include <set>
#include <string>

namespace app {

namespace {

// Actions may name this event without any transition taking it; Run leaves it out of its errors.
constexpr const char* kFinished = "FINISHED";

// The transitions of a machine: from each state, and from any state.
struct MachineShape {
    // `taken` holds event names and `reached` target states, including targets that do not exist.
    // Both cover the machine as a whole: an event taken in one state counts as taken for actions
    // in every other.
    std::set<std::string> states, taken, reached;
    std::string start;
};

// `on` maps event names to target states. `shape.states` must be complete before the call, or a
// transition to a state not yet listed would be reported as leading nowhere.
void AddTransitions(const nlohmann::json& on, MachineShape& shape, const std::string& file,
                    const std::string& place, LintReport& report) {
    if (!on.is_object()) return;
    for (const auto& [event, target] : on.items()) {
        // Recorded before the target is looked at, so an event whose target is not a string still
        // counts as taken.
        shape.taken.insert(event);
        if (!target.is_string()) continue;
        shape.reached.insert(target.get<std::string>());
        if (!shape.states.count(target.get<std::string>()))
            report.Error(file, place,
                         "transition on " + event + " leads to state '" + target.get<std::string>() +
                             "', which the machine does not have");
    }
}

// Reports transitions to missing states as it goes, so a second call for the same machine would
// report them twice.
MachineShape ShapeOf(const LintMachine& machine, LintReport& report) {
    MachineShape shape;
    const nlohmann::json& body = machine.body;
    const std::string& file = machine.document->name;
    // Names first, transitions in a second loop: a state may lead to one that comes after it.
    if (body.contains("states") && body["states"].is_object())
        for (const auto& [state, ignored] : body["states"].items())
            shape.states.insert(state);
    // A machine with a single state may leave "start" out. With several states and no "start" the
    // name stays empty, and then no state is excused from needing something that leads to it.
    if (body.contains("start") && body["start"].is_string())
        shape.start = body["start"].get<std::string>();
    else if (shape.states.size() == 1)
        shape.start = *shape.states.begin();
    if (body.contains("states") && body["states"].is_object())
        for (const auto& [state, stateBody] : body["states"].items())
            if (stateBody.is_object() && stateBody.contains("on"))
                AddTransitions(stateBody["on"], shape, file, machine.place + ": state '" + state + "'",
                               report);
    if (body.contains("globalTransitions"))
        AddTransitions(body["globalTransitions"], shape, file, machine.place, report);
    return shape;
}

// An action that sends to another machine, or to all, has events this machine need not take.
bool SendsElsewhere(const nlohmann::json& action) {
    // A key that is absent, null or "self" keeps the event at home; any other value counts as
    // elsewhere. So {"target": "self"} gives false and {"target": "Door"} gives true.
    for (const char* key : {"target", "EventTarget", "eventTarget"}) {
        auto it = action.find(key);
        if (it != action.end() && !(it->is_string() && it->get<std::string>() == "self") && !it->is_null())
            return true;
    }
    return false;
}

// Machines of each object of each document, by name, for actions that name one.
using MachineIndex =
    std::map<std::string, std::map<std::string, std::set<std::string>>>; // file -> object -> names

// Objects without a machine get no entry, which is how CheckNamedMachine tells "has no machine"
// from "has no machine of that name".
MachineIndex IndexMachines(const LintContent& content) {
    MachineIndex index;
    for (const LintMachine& machine : content.Machines())
        index[machine.document->name][machine.objectPath].insert(machine.name);
    return index;
}

// "Path/To/Object#Name", "#Name" or "Path/To/Object" (its first machine) as a machine parameter.
void CheckNamedMachine(const MachineIndex& index, const LintMachine& owner, const std::string& value,
                       const std::string& place, LintReport& report) {
    // Values starting with '$' are not looked up as names.
    if (value.empty() || value.front() == '$') return;
    const auto hash = value.find('#');
    std::string object = hash == std::string::npos ? value : value.substr(0, hash);
    // "A/B#Lock" splits into object "A/B" and name "Lock". "#Lock" leaves the object empty, which
    // stands for the owner's own object, as "owner" does. "A/B" leaves the name empty, and then
    // any machine on the object will do.
    const std::string name = hash == std::string::npos ? "" : value.substr(hash + 1);
    if (object.empty() || object == "owner") object = owner.objectPath;
    // `at` throws for a file without an entry, so the index must come from the same content as the
    // owner. The search stays within the owner's file.
    const auto& objects = index.at(owner.document->name);
    auto it = objects.find(object);
    if (it == objects.end()) {
        report.Error(owner.document->name, place,
                     "machine " + value + ": object '" + object + "' has no machine");
    } else if (!name.empty() && !it->second.count(name)) {
        report.Error(owner.document->name, place,
                     "machine " + value + ": object '" + object + "' has no machine '" + name + "'");
    }
}

// Checks one action's parameters against its registered description and adds the events it sends
// to `sent`. Run passes the same set for all actions of a machine, so the events add up across its
// states.
void CheckAction(const engine::FsmActionInfo& info, const nlohmann::json& action, const LintMachine& machine,
                 const MachineIndex& index, const std::string& place, std::set<std::string>& sent,
                 LintReport& report) {
    const std::string& file = machine.document->name;
    std::set<std::string> declared;
    if (machine.body.contains("events") && machine.body["events"].is_array())
        for (const auto& event : machine.body["events"])
            if (event.is_string()) declared.insert(event.get<std::string>());
    for (const auto& [key, value] : action.items()) {
        // This key holds the type, which Run has already looked up, and is not a parameter.
        if (key == "action") continue;
        auto param = info.params.find(key);
        if (param == info.params.end()) {
            report.Error(file, place, "unknown parameter '" + key + "'");
            continue;
        }
        // The loader lets an action name only the machine's own events (unless it sends elsewhere), so a
        // parameter naming one of them is that event.
        if (value.is_string() && declared.count(value.get<std::string>()) && !SendsElsewhere(action))
            sent.insert(value.get<std::string>());
        if (key == "machine" && value.is_string())
            CheckNamedMachine(index, machine, value.get<std::string>(), place, report);
    }
    // Actions that find a machine by a name on an object ("gameObject" + "fsmName").
    auto fsmName = action.find("fsmName");
    // The two parameters are joined into the form CheckNamedMachine reads: "Door" and "Lock"
    // become "Door#Lock". Without a text in "gameObject" it is "owner#Lock", the machine Lock on
    // the owner's object.
    if (fsmName != action.end() && fsmName->is_string() && !fsmName->get<std::string>().empty()) {
        const std::string object = action.contains("gameObject") && action["gameObject"].is_string()
                                       ? action["gameObject"].get<std::string>()
                                       : std::string("owner");
        if (object.front() != '$')
            CheckNamedMachine(index, machine, object + "#" + fsmName->get<std::string>(), place, report);
    }
}

} // namespace

void MachineCheck::Run(const LintContent& content, LintReport& report) {
    const MachineIndex index = IndexMachines(content);
    const auto& registry = engine::FsmActionRegistry::Instance();
    // Keyed by address, so the machines passed to the callback must be the very objects Machines()
    // holds; with copies the second pass would find empty sets.
    std::map<const LintMachine*, std::set<std::string>> sentBy;
    // States that actions set directly count as reached (by file: the machine named may be any of it).
    std::map<std::string, std::set<std::string>> setDirectly;
    content.ForEachAction([&](const LintMachine& machine, const std::string&, const nlohmann::json& action,
                              const std::string& place) {
        // Read before the type is looked up, so even an action of unknown type marks the state it
        // names as reached.
        for (const char* key : {"StateName", "stateName"})
            if (action.contains(key) && action[key].is_string())
                setDirectly[machine.document->name].insert(action[key].get<std::string>());
        const std::string type = action.value("action", "");
        const engine::FsmActionInfo* info = registry.Find(type);
        if (!info) {
            report.Error(machine.document->name, place, "unknown action type '" + type + "'");
            return;
        }
        CheckAction(*info, action, machine, index, place, sentBy[&machine], report);
    });
    for (const LintMachine& machine : content.Machines()) {
        const MachineShape shape = ShapeOf(machine, report);
        for (const std::string& event : sentBy[&machine])
            if (event != kFinished && !shape.taken.count(event))
                report.Error(machine.document->name, machine.place,
                             "event " + event + " is sent but no transition takes it");
        // One incoming transition is enough, from whichever state; paths from the start are not
        // followed. This is a warning, while an untaken event is an error.
        for (const std::string& state : shape.states)
            if (state != shape.start && !shape.reached.count(state) &&
                !setDirectly[machine.document->name].count(state))
                report.Warning(machine.document->name, machine.place + ": state '" + state + "'",
                               "no transition leads here");
    }
}

} // namespace app
