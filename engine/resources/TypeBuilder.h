/*
 * Describes a C++ type to the registry so that content can name it. The constructor stores a
 * TypeInfo in the registry singleton, and the chained calls then edit that stored record through
 * info_. Every closure they add downcasts the Object it receives to T, so a read or call by name
 * reaches the real member. Giving a field or method name twice keeps the last closure.
 */
#pragma once

#include "engine/resources/FieldCodec.h"
#include "engine/resources/TypeRegistry.h"

#include <string>
#include <type_traits>

namespace engine {

// Registers a type by name with its fields and methods:
//   TypeBuilder<Camera>("Camera").Field("orthographicSize", &Camera::orthographicSize);
template <class T> class TypeBuilder {
public:
    // `Base` is the registered parent whose fields and methods T inherits.
    explicit TypeBuilder(std::string name, std::string baseName = {}) {
        TypeInfo info;
        info.name = std::move(name);
        info.type = typeid(T);
        info.baseName = std::move(baseName);
        info.isComponent = std::is_base_of_v<Component, T>;
        // An abstract type, or one with no default constructor, keeps an empty `create`; it can
        // still be a base that others inherit from.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        // The pointer outlives later registrations because map entries do not move. Registering
        // the same name again replaces the contents of this same record.
        info_ = &TypeRegistry::Instance().Add(std::move(info));
    }

    // Owner is deduced apart from T, because &T::member has the parent's member type when a parent
    // class declares it.
    template <class Owner, class V> TypeBuilder& Field(const std::string& name, V Owner::*member) {
        info_->fields[name] = FieldInfo{name, [member](Object& target, const nlohmann::json& value, LoadContext& ctx) {
                                            // Throws std::bad_cast when the target is not a T.
                                            auto& object = dynamic_cast<T&>(target);
                                            FieldCodec<V>::Read(value, object.*member, ctx);
                                        }};
        return *this;
    }

    // `check` runs after a settings asset of this type is loaded (see TypeInfo::afterLoad).
    template <class Owner> TypeBuilder& AfterLoad(void (Owner::*check)(const LoadContext&)) {
        info_->afterLoad = [check](Object& target, const LoadContext& ctx) {
            (dynamic_cast<T&>(target).*check)(ctx);
        };
        return *this;
    }

    // Methods with no argument or one bool, int, float or string argument.
    template <class Owner> TypeBuilder& Method(const std::string& name, void (Owner::*method)()) {
        info_->methods[name] = [method](Object& target, std::span<const Variant>) {
            (dynamic_cast<T&>(target).*method)();
            return Variant();
        };
        return *this;
    }
    template <class Owner, class A> TypeBuilder& Method(const std::string& name, void (Owner::*method)(A)) {
        info_->methods[name] = [method](Object& target, std::span<const Variant> args) {
            using Arg = std::remove_cvref_t<A>;
            // A call without arguments passes an empty Variant on to the conversion below;
            // arguments after the first are ignored.
            const Variant none;
            const Variant& a = args.empty() ? none : args[0];
            T& object = dynamic_cast<T&>(target);
            // Arg has lost const and reference, so a `const std::string&` parameter takes the
            // string branch. The assert depends on Arg, so it fails only for a type that no branch
            // handles, such as double.
            if constexpr (std::is_same_v<Arg, bool>) (object.*method)(a.AsBool());
            else if constexpr (std::is_same_v<Arg, std::int32_t>) (object.*method)(a.AsInt());
            else if constexpr (std::is_same_v<Arg, float>) (object.*method)(a.AsFloat());
            else if constexpr (std::is_same_v<Arg, std::string>) (object.*method)(a.AsString());
            else if constexpr (std::is_same_v<Arg, Variant>) (object.*method)(a);
            else static_assert(sizeof(Arg) == 0, "unsupported argument type");
            return Variant();
        };
        return *this;
    }

private:
    TypeInfo* info_;
};

} // namespace engine
