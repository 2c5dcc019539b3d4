/*
 * Finds type records by name or by C++ type and calls methods on objects through them. A C++ type
 * leads to a name and the name to the record, so both lookups end at the same entry. Fields and
 * methods are sought on the type first and then up its chain of base names.
 */
#include "engine/resources/TypeRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <typeinfo>

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    // Must come before the next line, which moves `info` away.
    byType_[info.type] = info.name;
    auto [it, inserted] = types_.insert_or_assign(info.name, std::move(info));
    return it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : Find(it->second);
}

const FieldInfo* TypeRegistry::FindField(const TypeInfo& type, std::string_view field) const {
    // The nearest entry wins, so a type can replace an inherited field. A base name that is not
    // registered simply ends the walk.
    for (const TypeInfo* t = &type; t; t = t->baseName.empty() ? nullptr : Find(t->baseName)) {
        auto it = t->fields.find(field);
        if (it != t->fields.end()) return &it->second;
    }
    return nullptr;
}

const MethodThunk* TypeRegistry::FindMethod(const TypeInfo& type, std::string_view method) const {
    for (const TypeInfo* t = &type; t; t = t->baseName.empty() ? nullptr : Find(t->baseName)) {
        auto it = t->methods.find(method);
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

// typeid gives the object's dynamic type, and the match is exact.
const TypeInfo* TypeRegistry::TypeOf(const Object& object) const { return Find(std::type_index(typeid(object))); }

bool TypeRegistry::Invoke(Object& target, std::string_view method, std::span<const Variant> args, Variant* result) {
    const TypeInfo* type = TypeOf(target);
    const MethodThunk* thunk = type ? FindMethod(*type, method) : nullptr;
    if (!thunk) return false;
    // `result` is written only after a successful call; on false it keeps its old value.
    Variant value = (*thunk)(target, args);
    if (result) *result = std::move(value);
    return true;
}

int TypeRegistry::SendMessage(GameObject& object, std::string_view method, std::span<const Variant> args) {
    int calls = 0;
    // The size is read again on each pass, so no iterator is held while a called method adds
    // components.
    for (std::size_t i = 0; i < object.Components().size(); ++i)
        if (Invoke(*object.Components()[i], method, args)) ++calls;
    return calls;
}

} // namespace engine
