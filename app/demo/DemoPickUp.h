#pragma once

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"

#include <cstdint>

namespace app {

// A tap on its object hands an item to the bag, the way a level script's pick-up does: with a
// close-up ("PickUpItem") or straight in ("DVAddItem"); the object then vanishes when asked.
class DemoPickUp : public engine::Component, public engine::IPointerClickHandler {
public:
    std::int32_t m_ItemID = 0;
    bool m_WithoutCloseUp = false;
    bool m_Vanish = true;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Register();
};

} // namespace app
