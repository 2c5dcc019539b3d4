#pragma once

#include "engine/core/Variant.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FsmVarType { Int, Float, Bool, String, Vec2, Vec3, Object, GameObject };

// A named, typed value of a machine (or a global one). Its value is always of its type.
class FsmVariable {
public:
    FsmVariable(std::string name, FsmVarType type);
    FsmVariable(std::string name, FsmVarType type, Variant value);

    const std::string& Name() const { return name_; }
    FsmVarType Type() const { return type_; }
    const Variant& Value() const { return value_; }

    // False (and no change) when the value is not of the variable's type; none resets it.
    bool Set(const Variant& value);

    bool Accepts(const Variant& value) const;
    static Variant DefaultOf(FsmVarType type);
    static std::optional<FsmVarType> ParseType(std::string_view text);
    static const char* TypeName(FsmVarType type);

private:
    std::string name_;
    FsmVarType type_;
    Variant value_;
};

} // namespace engine
