#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Where a member of a WorldList sits in it: the list's serial (never reused, 0 for none) and its
// place there. It lets a member leave in constant time, and a member being destroyed in another
// world's time leaves nothing it does not own. A copy of a member is not listed.
class WorldListSlot {
public:
    WorldListSlot() = default;
    WorldListSlot(const WorldListSlot&) {}
    WorldListSlot& operator=(const WorldListSlot&) { return *this; }

    bool Listed() const { return list_ != 0; }

private:
    template <class T> friend class WorldList;
    std::uint64_t list_ = 0;
    std::size_t index_ = 0;
};

} // namespace engine
