#pragma once

#include "engine/core/Component.h"
#include "framework/core/TLIdentity.h"

#include <concepts>
#include <cstdint>
#include <functional>

// The owner of event-bus and scheduler registrations, held by a never-reused id rather than an
// address, so that an object created where a destroyed one lived can never take over (or revive)
// the dead one's registrations. Code passes `this`: a component converts through its engine
// instance id, any other framework object through its TLIdentity base. A component that also
// derives from TLIdentity is owned by its component id, the one its destruction drops.
class TLOwner {
public:
    // Nobody: what a removed scheduler entry holds.
    constexpr TLOwner() = default;
    TLOwner(const engine::Component* component) : m_id(component ? component->InstanceId() : 0) {}
    TLOwner(const TLIdentity* identity) : m_id(identity ? identity->OwnerId() : 0) {}
    template <class T>
    requires std::derived_from<T, engine::Component> && std::derived_from<T, TLIdentity>
    TLOwner(const T* both) : TLOwner(static_cast<const engine::Component*>(both)) {}

    std::int64_t Id() const { return m_id; }
    friend bool operator==(TLOwner, TLOwner) = default;

private:
    std::int64_t m_id = 0;
};

template <> struct std::hash<TLOwner> {
    std::size_t operator()(TLOwner owner) const noexcept { return std::hash<std::int64_t>()(owner.Id()); }
};
