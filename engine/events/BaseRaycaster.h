#pragma once

#include "engine/core/WorldList.h"
#include "engine/events/RaycastResult.h"

#include <vector>

namespace engine {

class PointerEventData;

// Finds what lies under a pointer. Live raycasters register themselves; the event system asks
// every registered one and merges their hits.
class BaseRaycaster {
public:
    BaseRaycaster() = default;
    virtual ~BaseRaycaster();
    BaseRaycaster(const BaseRaycaster&) = delete;
    BaseRaycaster& operator=(const BaseRaycaster&) = delete;

    // Appends the hits under the pointer, front-most first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // Hits of a raycaster with a higher priority come before those of a lower one (the UI
    // above the world).
    virtual int SortOrderPriority() const { return 0; }

    // The current world's.
    static WorldList<BaseRaycaster>::View Registered();

protected:
    void RegisterRaycaster();
    void UnregisterRaycaster();

private:
    WorldListSlot listSlot_;
};

} // namespace engine
