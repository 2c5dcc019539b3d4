/*
 * Handles a click on a shelf item by announcing it on the event bus: first the pick-up with the
 * item's ID, then the hiding of the wardrobe panel.
 */
#include "game/levels/DVWardrobeItem.h"

#include "game/core/KHEvent.h"
#include "game/core/KHUIConfig.h"

#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/resources/TypeBuilder.h"

#include <array>

void DVWardrobeItem::OnPointerClick(engine::PointerEventData& eventData) {
    // Leaving before SetActive keeps the item on its shelf when there is no bus to report the
    // pick-up.
    if (eventData.button != engine::InputButton::Left || !TLEventManager::SP) return;
    gameObject().SetActive(false);
    const std::array<engine::Variant, 1> item{engine::Variant(m_ItemID)};
    TLEventManager::SP->ExecuteEvent(KHEvent::PickUpItem, item);
    const std::array<engine::Variant, 1> panel{engine::Variant(KHUIConfig::WardrobePanel)};
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIHide, panel);
}

void DVWardrobeItem::Register() {
    engine::TypeBuilder<DVWardrobeItem>("DVWardrobeItem").Field("m_ItemID", &DVWardrobeItem::m_ItemID);
}
