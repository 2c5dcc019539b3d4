/*
 * Looks up names and converts JSON literals while one machine is being loaded, and turns a problem
 * into an error that says where it arose. The loader updates file, state, action and param as it
 * descends, and Fail joins those that are set into the message. Name lookups use the variables and
 * events gathered so far, so both lists must be filled before the states that refer to them are
 * read.
 */
#include "engine/fsm/FsmLoadScope.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/StateMachine.h"
#include "engine/resources/LoadContext.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <limits>

namespace engine {

// FsmEvent::Finished counts as declared in every machine, so a transition may use it without its
// being listed under "events".
bool FsmLoadScope::HasEvent(std::string_view event) const {
    return event == FsmEvent::Finished || std::find(events.begin(), events.end(), event) != events.end();
}

// The machine's own list is searched first, so a machine variable hides a global of the same name.
std::shared_ptr<FsmVariable> FsmLoadScope::FindVariable(std::string_view name) const {
    for (const auto& v : variables)
        if (v->Name() == name) return v;
    return FsmGlobals::Find(name);
}

bool FsmLoadScope::IsVariableReference(const nlohmann::json& value) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    // A lone "$" names nothing and stays a literal; "$hp" is a reference, "$$hp" is not.
    return text.size() > 1 && text[0] == '$' && text[1] != '$';
}

std::shared_ptr<FsmVariable> FsmLoadScope::ResolveVariable(const nlohmann::json& reference, FsmVarType type) {
    const std::string name = reference.get<std::string>().substr(1);
    auto variable = FindVariable(name);
    if (!variable) Fail("unknown variable '" + name + "'");
    // Types must match exactly: an int variable cannot bind to a float parameter, although
    // ReadValue accepts the literal 3 for a float.
    if (variable->Type() != type)
        Fail("variable '" + name + "' is " + FsmVariable::TypeName(variable->Type()) + ", expected " +
             FsmVariable::TypeName(type));
    return variable;
}

namespace {
// Drops one of two leading dollars, so "$$5" gives "$5"; other text comes back unchanged.
std::string Unescape(const std::string& text) {
    return text.rfind("$$", 0) == 0 ? text.substr(1) : text;
}

std::vector<float> Floats(const nlohmann::json& value, std::size_t count, const FsmLoadScope& scope) {
    if (!value.is_array() || value.size() != count)
        scope.Fail("expected an array of " + std::to_string(count) + " numbers, found " + value.dump());
    std::vector<float> out;
    for (const auto& e : value) {
        if (!e.is_number()) scope.Fail("expected a number, found " + e.dump());
        out.push_back(e.get<float>());
    }
    return out;
}
} // namespace

Variant FsmLoadScope::ReadValue(const nlohmann::json& value, FsmVarType type) {
    switch (type) {
    case FsmVarType::Int: {
        if (!value.is_number_integer()) Fail("expected an integer, found " + value.dump());
        // Read as 64 bits first, so that 3000000000 reaches the range test below instead of being
        // narrowed to a wrong 32-bit number.
        const auto wide = value.get<std::int64_t>();
        if (wide < std::numeric_limits<std::int32_t>::min() ||
            wide > std::numeric_limits<std::int32_t>::max())
            Fail("integer " + value.dump() + " is out of range");
        return static_cast<std::int32_t>(wide);
    }
    case FsmVarType::Float:
        if (!value.is_number()) Fail("expected a number, found " + value.dump());
        return value.get<float>();
    case FsmVarType::Bool:
        if (!value.is_boolean()) Fail("expected true or false, found " + value.dump());
        return value.get<bool>();
    case FsmVarType::String:
        if (!value.is_string()) Fail("expected a string, found " + value.dump());
        return Unescape(value.get<std::string>());
    case FsmVarType::Vec2: {
        const auto f = Floats(value, 2, *this);
        return Vec2{f[0], f[1]};
    }
    case FsmVarType::Vec3: {
        // Two numbers are enough here: [4, 5] gives (4, 5, 0).
        if (value.is_array() && value.size() == 2) {
            const auto f = Floats(value, 2, *this);
            return Vec3{f[0], f[1], 0};
        }
        const auto f = Floats(value, 3, *this);
        return Vec3{f[0], f[1], f[2]};
    }
    case FsmVarType::GameObject: {
        if (!value.is_string()) Fail("expected the path of an object of this file, found " + value.dump());
        const std::string path = value.get<std::string>();
        try {
            // A failed lookup is caught and raised again through Fail, so that the message also
            // names the machine, state and parameter.
            return Ref<Object>(&ctx_.ResolveObject(path));
        } catch (const ContentError&) {
            Fail("references missing object '" + path + "'");
        }
    }
    case FsmVarType::Object: {
        // A resource path names an asset; {"object": path} names an object of this file.
        if (value.is_object() && value.contains("object") && value["object"].is_string())
            return ReadValue(value["object"], FsmVarType::GameObject);
        if (!value.is_string()) Fail("expected a resource path or {\"object\": path}, found " + value.dump());
        Object* asset = Resources::LoadObject(value.get<std::string>());
        if (!asset) Fail("references missing asset '" + value.get<std::string>() + "'");
        return Ref<Object>(asset);
    }
    }
    Fail("unsupported value");
}

// Empty parts are left out, so a field that is not cleared after use would put a false place into
// later messages.
void FsmLoadScope::Fail(const std::string& message) const {
    std::string where = (file.empty() ? "" : file + ": ") + "machine '" + machine_.MachineName() + "'";
    if (!state.empty()) where += ": state '" + state + "'";
    if (!action.empty()) where += ": action '" + action + "'";
    if (!param.empty()) where += ": parameter '" + param + "'";
    ctx_.Fail(where + ": " + message);
}

} // namespace engine
