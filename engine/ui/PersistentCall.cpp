/*
 * Reads listeners from JSON and calls them by method name through the TypeRegistry. Reading checks
 * the shape first and then fills the fields. Invoking looks up the target again on each call,
 * chooses the arguments and reports failure by a warning and a false result.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

Variant ReadArgument(const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_boolean()) return Variant(v.get<bool>());
    // Integers are tested first because is_number also accepts them: 3 becomes an int32 and 3.0 a
    // float.
    if (v.is_number_integer()) return Variant(v.get<std::int32_t>());
    if (v.is_number()) return Variant(v.get<float>());
    if (v.is_string()) return Variant(v.get<std::string>());
    // A null gives the default Variant that the argument field starts with, so the event's own
    // arguments are still passed on.
    if (v.is_null()) return {};
    ctx.Fail("an argument must be a bool, number or string, found " + v.dump());
}

} // namespace

bool PersistentCall::Invoke(std::span<const Variant> eventArgs) const {
    GameObject* object = target.Get();
    if (!object) {
        Log::Warning("listener '" + method + "': its target no longer exists");
        return false;
    }
    const std::span<const Variant> args =
        argument.IsNone() ? eventArgs : std::span<const Variant>(&argument, 1);
    TypeRegistry& registry = TypeRegistry::Instance();
    if (component.empty()) {
        if (registry.SendMessage(*object, method, args) > 0) return true;
    } else {
        // The type name must match exactly. The search ends at the first component that accepts
        // the call, so a second one of the same type is not reached.
        for (std::size_t i = 0; i < object->Components().size(); ++i) {
            Component& c = *object->Components()[i];
            const TypeInfo* type = registry.TypeOf(c);
            if (type && type->name == component && registry.Invoke(c, method, args)) return true;
        }
    }
    Log::Warning("listener '" + method + "': object '" + object->Path() + "' has no such method" +
                 (component.empty() ? std::string() : " on a component '" + component + "'"));
    return false;
}

void FieldCodec<PersistentCall>::Read(const nlohmann::json& v, PersistentCall& out, LoadContext& ctx) {
    if (!v.is_object())
        ctx.Fail("a listener must be an object with \"target\" and \"method\", found " + v.dump());
    // Rejecting unknown keys makes a misspelt optional member an error instead of a silently
    // ignored setting.
    for (const auto& [key, value] : v.items())
        if (key != "target" && key != "component" && key != "method" && key != "argument")
            ctx.Fail("unknown listener member '" + key + "'");
    if (!v.contains("target") || !v.contains("method"))
        ctx.Fail("a listener needs \"target\" and \"method\"");
    FieldCodec<Ref<GameObject>>::Read(v["target"], out.target, ctx);
    FieldCodec<std::string>::Read(v["method"], out.method, ctx);
    if (v.contains("component")) FieldCodec<std::string>::Read(v["component"], out.component, ctx);
    if (v.contains("argument")) out.argument = ReadArgument(v["argument"], ctx);
}

} // namespace engine
