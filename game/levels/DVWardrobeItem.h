#pragma once

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"

#include <cstdint>

// Something the player can take out of the wardrobe panel: a tap puts the item into the bag
// (as a pick-up in the room does), removes it from the shelf and closes the panel, so that the
// item's close-up is seen.
class DVWardrobeItem : public engine::Component, public engine::IPointerClickHandler {
public:
    std::int32_t m_ItemID = 0;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Register();
};
