/*
 * Calls a named method on an object's components on entry, then finishes whether or not anything
 * was called. An empty component name goes through the registry's SendMessage, any other through
 * InvokeOnType. Both give a call count, and zero brings the warning.
 */
#include "engine/fsm/actions/FsmInvoke.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"

#include <span>

namespace engine {

namespace {
int InvokeOnType(GameObject& object, const std::string& typeName, const std::string& method,
                 std::span<const Variant> args) {
    TypeRegistry& registry = TypeRegistry::Instance();
    for (const auto& c : object.Components()) {
        const TypeInfo* type = registry.TypeOf(*c);
        // The first component of that type decides: if its call fails, later ones are not tried.
        if (type && type->name == typeName) return registry.Invoke(*c, method, args) ? 1 : 0;
    }
    return 0;
}
} // namespace

void FsmInvoke::OnEnter() {
    GameObject* object = Resolve(gameObject);
    if (object && !method.Value().empty()) {
        const Variant arg = argument.Value();
        // The span only views arg, so arg must outlive the call; None gives it length 0.
        const std::span<const Variant> args(&arg, argument.IsNone() ? 0 : 1);
        const int calls = component.Value().empty()
                              ? TypeRegistry::Instance().SendMessage(*object, method.Value(), args)
                              : InvokeOnType(*object, component.Value(), method.Value(), args);
        if (calls == 0) Warning("nothing on '" + object->Path() + "' has a method '" + method.Value() + "'");
    }
    Finish();
}

} // namespace engine
