#pragma once

#include "engine/core/World.h"
#include "engine/core/WorldState.h"

#include <algorithm>
#include <vector>

namespace engine {

// The current world's list of live T (enabled cameras, canvases, renderers...). Members add
// themselves when they come alive and remove themselves when they stop or die; without a current
// world there is nothing to add to, and the list reads as empty.
template <class T> class WorldList : public WorldState {
public:
    static const std::vector<T*>& Current() {
        static const std::vector<T*> none;
        const WorldList* list = World::CurrentState<WorldList>();
        return list ? list->items_ : none;
    }
    // Appends `item` unless it is listed already.
    static void Add(T& item) {
        if (WorldList* list = World::CurrentState<WorldList>()) {
            if (std::find(list->items_.begin(), list->items_.end(), &item) == list->items_.end())
                list->items_.push_back(&item);
        }
    }
    static void Remove(T& item) {
        if (!World::Current()) return;
        std::erase(World::Current()->State<WorldList>().items_, &item);
    }

private:
    std::vector<T*> items_;
};

} // namespace engine
