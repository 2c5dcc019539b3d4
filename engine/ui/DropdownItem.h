#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"

#include <cstdint>

namespace engine {

class Dropdown;

// One tappable row of an open dropdown list, or (index -1) the catcher of taps beside the list.
class DropdownItem : public Component, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    std::int32_t index = -1;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
