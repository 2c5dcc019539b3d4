#pragma once

#include <cstddef>

namespace engine {

// State an engine service keeps per world rather than per process: the lists of live cameras,
// canvases, renderers and machines, the physics world. A new world starts with none of it, and it
// goes after the world's objects, so nothing in it outlives what it points at.
class WorldState {
public:
    WorldState() = default;
    virtual ~WorldState() = default;
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    // A small number per state type, the same in every world, handed out on first use.
    static std::size_t NextTypeIndex();
};

} // namespace engine
