/*
 * Single entry point that registers the inventory's component types by calling Register on each.
 */
#include "game/inventory/InventoryTypes.h"

#include "game/inventory/BagItem.h"
#include "game/inventory/BagItemPanel.h"
#include "game/inventory/BagPanel.h"
#include "game/inventory/ItemClick.h"
#include "game/inventory/KHItemDragEntry.h"
#include "game/inventory/KHItemDragTriggerAnimate.h"
#include "game/inventory/KHItemDragTriggerBase.h"
#include "game/inventory/KHItemDropComponent.h"

// A component type added to the inventory needs its own call here. The panels' controllers are not
// listed: they are built from a TLUIVo instead.
void RegisterInventoryTypes() {
    KHItemDropComponent::Register();
    BagPanel::Register();
    BagItem::Register();
    BagItemPanel::Register();
    KHItemDragEntry::Register();
    KHItemDragTriggerBase::Register();
    KHItemDragTriggerAnimate::Register();
    ItemClick::Register();
}
