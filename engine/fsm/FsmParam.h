/*
 * Gives actions typed parameters whose value comes either from a constant stored in the parameter
 * or from a shared FsmVariable. FsmTypeOf ties a C++ type to its FsmVarType and converts it to and
 * from Variant, and FsmParam reads and writes through that mapping. A bound variable takes
 * precedence over the constant in Value, AsVariant and Set, so a bound parameter follows later
 * changes to the variable.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Variant.h"
#include "engine/fsm/FsmVariable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Has no general definition, so an FsmParam of a type without a specialization below does not
// compile.
template <class T> struct FsmTypeOf;
template <> struct FsmTypeOf<std::int32_t> {
    static constexpr FsmVarType type = FsmVarType::Int;
    static std::int32_t Read(const Variant& v) { return v.AsInt(); }
    static Variant Write(std::int32_t v) { return v; }
};
template <> struct FsmTypeOf<float> {
    static constexpr FsmVarType type = FsmVarType::Float;
    static float Read(const Variant& v) { return v.AsFloat(); }
    static Variant Write(float v) { return v; }
};
template <> struct FsmTypeOf<bool> {
    static constexpr FsmVarType type = FsmVarType::Bool;
    static bool Read(const Variant& v) { return v.AsBool(); }
    static Variant Write(bool v) { return v; }
};
template <> struct FsmTypeOf<std::string> {
    static constexpr FsmVarType type = FsmVarType::String;
    // Returns a reference to spare a copy; it must not be kept past a change to the variant.
    static const std::string& Read(const Variant& v) { return v.AsString(); }
    static Variant Write(std::string v) { return Variant(std::move(v)); }
};
template <> struct FsmTypeOf<Vec2> {
    static constexpr FsmVarType type = FsmVarType::Vec2;
    static Vec2 Read(const Variant& v) { return v.AsVec2(); }
    static Variant Write(Vec2 v) { return v; }
};
template <> struct FsmTypeOf<Vec3> {
    static constexpr FsmVarType type = FsmVarType::Vec3;
    static Vec3 Read(const Variant& v) { return v.AsVec3(); }
    static Variant Write(Vec3 v) { return v; }
};
template <> struct FsmTypeOf<Ref<Object>> {
    static constexpr FsmVarType type = FsmVarType::Object;
    static Ref<Object> Read(const Variant& v) { return v.AsObject(); }
    static Variant Write(Ref<Object> v) { return Variant(std::move(v)); }
};
template <> struct FsmTypeOf<Ref<GameObject>> {
    static constexpr FsmVarType type = FsmVarType::GameObject;
    // A Variant holds objects as Ref<Object>, so the type is narrowed here and widened again in
    // Write.
    static Ref<GameObject> Read(const Variant& v) { return v.AsObject().As<GameObject>(); }
    static Variant Write(const Ref<GameObject>& v) { return Variant(Ref<Object>(v.Get())); }
};

// A typed action parameter: a constant, a variable of the machine (or a global), or none
// ("unset"). Reading a none parameter gives the type's default.
template <class T> class FsmParam {
public:
    using Traits = FsmTypeOf<T>;
    static constexpr FsmVarType type = Traits::type;

    FsmParam() : constant_(FsmVariable::DefaultOf(type)) {}
    FsmParam(T value) : constant_(Traits::Write(std::move(value))) {}
    static FsmParam None() {
        FsmParam p;
        p.none_ = true;
        return p;
    }

    // A binding outweighs none_, which Bind leaves untouched: a None() parameter that is bound
    // afterwards is no longer none.
    bool IsNone() const { return none_ && !variable_; }
    bool IsVariable() const { return variable_ != nullptr; }
    FsmVariable* Variable() const { return variable_.get(); }

    // decltype(auto) passes on exactly what Traits::Read returns, a reference for strings and a
    // value for the other types.
    decltype(auto) Value() const { return Traits::Read(variable_ ? variable_->Value() : constant_); }
    const Variant& AsVariant() const { return variable_ ? variable_->Value() : constant_; }

    // Writes the bound variable, or the parameter's own value when it names none.
    void Set(T value) {
        if (variable_)
            variable_->Set(Traits::Write(std::move(value)));
        else {
            // Giving a value to an unset parameter also makes it set.
            constant_ = Traits::Write(std::move(value));
            none_ = false;
        }
    }

    // Does not check the type, so the caller must have matched it, as ResolveVariable does. The
    // constant is kept but hidden while a variable is bound.
    void Bind(std::shared_ptr<FsmVariable> variable) { variable_ = std::move(variable); }
    // A constant already checked against the type (the loader's).
    void SetConstant(Variant value) {
        variable_.reset();
        constant_ = std::move(value);
        none_ = false;
    }
    void SetNone() {
        variable_.reset();
        // Replaces the old constant, so that reading an unset parameter gives the type's default
        // and not a leftover value.
        constant_ = FsmVariable::DefaultOf(type);
        none_ = true;
    }

private:
    Variant constant_;
    std::shared_ptr<FsmVariable> variable_;
    bool none_ = false;
};

using FsmInt = FsmParam<std::int32_t>;
using FsmFloat = FsmParam<float>;
using FsmBool = FsmParam<bool>;
using FsmString = FsmParam<std::string>;
using FsmVec2 = FsmParam<Vec2>;
using FsmVec3 = FsmParam<Vec3>;
using FsmObject = FsmParam<Ref<Object>>;
using FsmGameObject = FsmParam<Ref<GameObject>>;

} // namespace engine
