#pragma once

#include "engine/fsm/FsmAnyValue.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmEventTarget.h"
#include "engine/fsm/FsmLoadScope.h"
#include "engine/fsm/FsmMachineRef.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

#include <nlohmann/json.hpp>

namespace engine {

// Reads one action parameter from a machine file. null leaves a parameter unset; "$name"
// binds it to a variable of the machine (or a global) of the parameter's type.
template <class P> struct FsmParamCodec;

template <class T> struct FsmParamCodec<FsmParam<T>> {
    static void Read(const nlohmann::json& value, FsmParam<T>& out, FsmLoadScope& scope) {
        if (value.is_null())
            out.SetNone();
        else if (FsmLoadScope::IsVariableReference(value))
            out.Bind(scope.ResolveVariable(value, FsmParam<T>::type));
        else
            out.SetConstant(scope.ReadValue(value, FsmParam<T>::type));
    }
};

template <> struct FsmParamCodec<FsmEvent> {
    static void Read(const nlohmann::json& value, FsmEvent& out, FsmLoadScope& scope) {
        if (value.is_null())
            out = FsmEvent();
        else if (value.is_string())
            out = FsmEvent(value.get<std::string>());
        else
            scope.Fail("expected an event name, found " + value.dump());
    }
};

// "owner" or null: the owning machine's object; otherwise an object path or "$variable".
template <> struct FsmParamCodec<FsmOwnerOrObject> {
    static void Read(const nlohmann::json& value, FsmOwnerOrObject& out, FsmLoadScope& scope) {
        if (value.is_null() || value == "owner")
            out.UseOwner();
        else
            FsmParamCodec<FsmGameObject>::Read(value, out.Object(), scope);
    }
};

// "self" or null, "broadcast", or {"object": path or "$variable", "machine": name (optional)}.
template <> struct FsmParamCodec<FsmEventTarget> {
    static void Read(const nlohmann::json& value, FsmEventTarget& out, FsmLoadScope& scope) {
        if (value.is_null() || value == "self") {
            out = FsmEventTarget::Self();
            return;
        }
        scope.foreignEvents = true;
        if (value == "broadcast") {
            out = FsmEventTarget::Broadcast();
            return;
        }
        if (!value.is_object() || !value.contains("object"))
            scope.Fail("expected \"self\", \"broadcast\" or {\"object\": ..., \"machine\": ...}, found " +
                       value.dump());
        for (const auto& [key, member] : value.items())
            if (key != "object" && key != "machine")
                scope.Fail("unknown member '" + key + "' of an event target");
        out.SetKind(FsmEventTarget::Kind::Object);
        FsmParamCodec<FsmGameObject>::Read(value["object"], out.Object(), scope);
        if (value.contains("machine")) {
            if (!value["machine"].is_string())
                scope.Fail("expected a machine name, found " + value["machine"].dump());
            out.SetMachineName(value["machine"].get<std::string>());
        }
    }
};

// A literal bool, int, float or string, "$variable" of any type, or null.
template <> struct FsmParamCodec<FsmAnyValue> {
    static void Read(const nlohmann::json& value, FsmAnyValue& out, FsmLoadScope& scope) {
        if (value.is_null())
            out.SetConstant({});
        else if (FsmLoadScope::IsVariableReference(value)) {
            const std::string name = value.get<std::string>().substr(1);
            auto variable = scope.FindVariable(name);
            if (!variable) scope.Fail("unknown variable '" + name + "'");
            out.Bind(std::move(variable));
        } else if (value.is_boolean())
            out.SetConstant(scope.ReadValue(value, FsmVarType::Bool));
        else if (value.is_number_integer())
            out.SetConstant(scope.ReadValue(value, FsmVarType::Int));
        else if (value.is_number())
            out.SetConstant(scope.ReadValue(value, FsmVarType::Float));
        else if (value.is_string())
            out.SetConstant(scope.ReadValue(value, FsmVarType::String));
        else
            scope.Fail("expected a bool, number, string or \"$variable\", found " + value.dump());
    }
};

// "Path/To/Object" (its first machine) or "Path/To/Object#Name"; "#Name" alone is a machine of
// the owning object.
template <> struct FsmParamCodec<FsmMachineRef> {
    static void Read(const nlohmann::json& value, FsmMachineRef& out, FsmLoadScope& scope);
};

} // namespace engine
