#pragma once

#include "engine/core/Component.h"

#include <type_traits>
#include <typeinfo>

namespace engine {

// dynamic_cast for components, without its cost where it fails. Walking a component list asking
// "is this a Graphic?" fails for most entries, and each failed dynamic_cast walks the class tree
// comparing type names; the UI and physics passes did that for every object every frame. Whether
// a class converts to another is fixed for the program's life, so the answer is remembered per
// (most-derived type, wanted type) pair, per thread.
//
// Only the yes/no is remembered, never a pointer offset: a component seen from inside its own
// constructor or destructor answers as the class under construction, and with virtual bases the
// offset there can differ from a whole object's. A "yes" converts with static_cast when T derives
// from Component without a virtual base (always exact), and with dynamic_cast otherwise.
namespace component_cast_detail {
enum class Answer : unsigned char { Unknown, Yes, No };
Answer Lookup(const std::type_info& dynamicType, const std::type_info& wanted);
void Remember(const std::type_info& dynamicType, const std::type_info& wanted, bool converts);

template <class T, class = void> struct StaticallyReachable : std::false_type {};
template <class T>
struct StaticallyReachable<T, std::void_t<decltype(static_cast<T*>(std::declval<Component*>()))>>
    : std::is_base_of<Component, T> {};
} // namespace component_cast_detail

template <class T> T* ComponentCast(Component* component) {
    using namespace component_cast_detail;
    using Target = std::remove_const_t<T>;
    if (!component) return nullptr;
    const std::type_info& dynamicType = typeid(*component);
    const Answer answer = Lookup(dynamicType, typeid(Target));
    if (answer == Answer::No) return nullptr;
    if (answer == Answer::Yes) {
        if constexpr (StaticallyReachable<Target>::value)
            return static_cast<Target*>(component);
        else
            return dynamic_cast<Target*>(component);
    }
    auto* converted = dynamic_cast<Target*>(component);
    Remember(dynamicType, typeid(Target), converted != nullptr);
    return converted;
}

template <class T> const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

} // namespace engine
