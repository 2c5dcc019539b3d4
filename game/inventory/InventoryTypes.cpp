#include "game/inventory/InventoryTypes.h"

#include "game/inventory/KHItemDropComponent.h"

void RegisterInventoryTypes() {
    KHItemDropComponent::Register();
}
