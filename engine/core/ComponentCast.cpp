#include "engine/core/ComponentCast.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine::component_cast_detail {
namespace {

// type_info objects live for the whole program and are never reused, so their addresses are a
// stable identity. A class seen under two addresses (one per shared library) only costs a second
// entry.
struct Entry {
    const std::type_info* dynamicType = nullptr;
    const std::type_info* wanted = nullptr;
    bool converts = false;
};

constexpr std::size_t kSlots = 2048; // a power of two; far more pairs than the game asks about
constexpr std::size_t kProbes = 8;   // past this many neighbours a pair is simply not remembered

// Zero-initialised, so a thread reaches its table without an initialisation check (48 KB of
// thread storage each).
thread_local std::array<Entry, kSlots> t_entries;

std::size_t Slot(const std::type_info& dynamicType, const std::type_info& wanted) {
    const auto a = reinterpret_cast<std::uintptr_t>(&dynamicType);
    const auto b = reinterpret_cast<std::uintptr_t>(&wanted);
    return static_cast<std::size_t>(((a ^ (b << 1)) * 0x9E3779B97F4A7C15ull) >> 53);
}

} // namespace

Answer Lookup(const std::type_info& dynamicType, const std::type_info& wanted) {
    for (std::size_t i = 0, slot = Slot(dynamicType, wanted); i < kProbes;
         ++i, slot = (slot + 1) & (kSlots - 1)) {
        const Entry& e = t_entries[slot];
        if (!e.dynamicType) return Answer::Unknown;
        if (e.dynamicType == &dynamicType && e.wanted == &wanted)
            return e.converts ? Answer::Yes : Answer::No;
    }
    return Answer::Unknown;
}

void Remember(const std::type_info& dynamicType, const std::type_info& wanted, bool converts) {
    for (std::size_t i = 0, slot = Slot(dynamicType, wanted); i < kProbes;
         ++i, slot = (slot + 1) & (kSlots - 1)) {
        Entry& e = t_entries[slot];
        if (e.dynamicType && (e.dynamicType != &dynamicType || e.wanted != &wanted)) continue;
        e = {&dynamicType, &wanted, converts};
        return;
    }
}

} // namespace engine::component_cast_detail
