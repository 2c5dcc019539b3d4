#pragma once

#include "engine/core/Variant.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class LoadContext;

// Thrown by field readers; the loader adds the file, object and field before reporting it.
struct ContentError {
    std::string message;
};

// One settable field of a registered type, named as content files name it.
struct FieldInfo {
    std::string name;
    std::function<void(Object& target, const nlohmann::json& value, LoadContext& context)> read;
};

// A method that content (button bindings, animation events, SendEvent) calls by name.
using MethodThunk = std::function<Variant(Object& target, std::span<const Variant> args)>;

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::string baseName; // fields and methods are inherited from the base's entry
    std::function<std::unique_ptr<Object>()> create;
    bool isComponent = false;
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, MethodThunk, std::less<>> methods;
    // Runs once every field of a loaded settings asset is read: replaces values the game cannot
    // use with sane ones, logging one line that names the file.
    std::function<void(Object& target, const LoadContext& context)> afterLoad;
};

// Names to types: component types and settings-asset types with their fields and methods,
// and plain classes (launchers and other families) made by name for a given base.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    TypeInfo& Add(TypeInfo info);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const FieldInfo* FindField(const TypeInfo& type, std::string_view field) const;
    const MethodThunk* FindMethod(const TypeInfo& type, std::string_view method) const;
    // The registered type of an object (its most derived registered class), or null.
    const TypeInfo* TypeOf(const Object& object) const;

    // Calls a method by name on one object; false when it has no such method.
    bool Invoke(Object& target, std::string_view method, std::span<const Variant> args, Variant* result = nullptr);
    // Calls a method by name on every component of an object that has it; the count of calls.
    int SendMessage(GameObject& object, std::string_view method, std::span<const Variant> args = {});

    // Plain classes made by name. `Create<Base>` answers null for an unknown name or a class
    // registered under another base.
    template <class T, class Base> void AddClass(const std::string& module, const std::string& name) {
        classes_[name] = ClassEntry{module, typeid(Base), [] { return std::static_pointer_cast<void>(std::make_shared<T>()); }};
    }
    template <class Base> std::shared_ptr<Base> Create(const std::string& module, const std::string& name) const {
        auto it = classes_.find(name);
        if (it == classes_.end() || it->second.base != typeid(Base)) return nullptr;
        if (!module.empty() && !it->second.module.empty() && module != it->second.module) return nullptr;
        return std::static_pointer_cast<Base>(it->second.make());
    }

private:
    struct ClassEntry {
        std::string module;
        std::type_index base = typeid(void);
        std::function<std::shared_ptr<void>()> make;
    };
    std::map<std::string, TypeInfo, std::less<>> types_;
    std::map<std::type_index, std::string> byType_;
    std::map<std::string, ClassEntry, std::less<>> classes_;
};

} // namespace engine
