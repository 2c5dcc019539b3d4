/*
 * Keeps typed variables whose value cannot leave their type: each starts from its type's default,
 * and Set refuses a value that Accepts rejects. The type names used as text are looked up in one
 * table, in both directions.
 */
#include "engine/fsm/FsmVariable.h"

#include "engine/core/GameObject.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// A new type needs an entry here as well as a case in Accepts and DefaultOf.
constexpr std::array<std::pair<FsmVarType, const char*>, 8> kTypeNames{
    {{FsmVarType::Int, "int"},
     {FsmVarType::Float, "float"},
     {FsmVarType::Bool, "bool"},
     {FsmVarType::String, "string"},
     {FsmVarType::Vec2, "vec2"},
     {FsmVarType::Vec3, "vec3"},
     {FsmVarType::Object, "object"},
     {FsmVarType::GameObject, "gameObject"}}};
} // namespace

FsmVariable::FsmVariable(std::string name, FsmVarType type)
    : name_(std::move(name)), type_(type), value_(DefaultOf(type)) {}

// The default is in place before Set runs, so a value of the wrong type leaves it there: an Int
// variable given 1.5f stays 0.
FsmVariable::FsmVariable(std::string name, FsmVarType type, Variant value)
    : FsmVariable(std::move(name), type) {
    Set(value);
}

bool FsmVariable::Set(const Variant& value) {
    if (value.IsNone()) {
        value_ = DefaultOf(type_);
        return true;
    }
    if (!Accepts(value)) return false;
    value_ = value;
    return true;
}

// Kinds must match exactly, with no conversion: a Float variable refuses the integer 3.
bool FsmVariable::Accepts(const Variant& value) const {
    using K = Variant::Kind;
    switch (type_) {
    case FsmVarType::Int:
        return value.GetKind() == K::Int;
    case FsmVarType::Float:
        return value.GetKind() == K::Float;
    case FsmVarType::Bool:
        return value.GetKind() == K::Bool;
    case FsmVarType::String:
        return value.GetKind() == K::String;
    case FsmVarType::Vec2:
        return value.GetKind() == K::Vec2;
    case FsmVarType::Vec3:
        return value.GetKind() == K::Vec3;
    case FsmVarType::Object:
        return value.GetKind() == K::Object;
    case FsmVarType::GameObject:
        // An empty handle is a game object variable holding nothing.
        return value.GetKind() == K::Object && (!value.AsObject() || value.AsObject().As<GameObject>());
    }
    return false;
}

Variant FsmVariable::DefaultOf(FsmVarType type) {
    switch (type) {
    case FsmVarType::Int:
        return std::int32_t{0};
    case FsmVarType::Float:
        return 0.0f;
    case FsmVarType::Bool:
        return false;
    case FsmVarType::String:
        return std::string();
    case FsmVarType::Vec2:
        return Vec2{};
    case FsmVarType::Vec3:
        return Vec3{};
    case FsmVarType::Object:
    // Both object types start as an empty handle, which Accepts allows for either.
    case FsmVarType::GameObject:
        return Ref<Object>();
    }
    return {};
}

// The match is exact and case-sensitive: "gameObject" is found, "gameobject" gives nullopt.
std::optional<FsmVarType> FsmVariable::ParseType(std::string_view text) {
    for (const auto& [type, name] : kTypeNames)
        if (text == name) return type;
    return std::nullopt;
}

const char* FsmVariable::TypeName(FsmVarType type) {
    for (const auto& [t, name] : kTypeNames)
        if (t == type) return name;
    return "?";
}

} // namespace engine
