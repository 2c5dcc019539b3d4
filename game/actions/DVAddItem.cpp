/*
 * Raises the add event with the item id once the item table is found to have it, and finishes on
 * entry either way.
 */
#include "game/actions/DVAddItem.h"

#include "game/actions/KHActionSupport.h"
#include "game/core/KHEvent.h"

#include "engine/fsm/FsmActionBuilder.h"

void DVAddItem::OnEnter() {
    if (KHActionSupport::KnownItem(*this, ItemID.Value(), m_warnedUnknownItem))
        KHActionSupport::Raise(KHEvent::DVAddItem, {engine::Variant(ItemID.Value())});
    Finish();
}

void DVAddItem::Register() {
    engine::FsmActionBuilder<DVAddItem>("DVAddItem").Param("ItemID", &DVAddItem::ItemID);
}
