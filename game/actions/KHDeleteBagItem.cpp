/*
 * Raises the delete event with the item id and the deleteAll flag, in that order, if the item
 * table has the id.
 */
#include "game/actions/KHDeleteBagItem.h"

#include "game/actions/KHActionSupport.h"
#include "game/core/KHEvent.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHDeleteBagItem::OnEnter() {
    if (KHActionSupport::KnownItem(*this, itemID.Value(), m_warnedUnknownItem))
        KHActionSupport::Raise(KHEvent::DeleteItem,
                               {engine::Variant(itemID.Value()), engine::Variant(deleteAll.Value())});
    // Reached for an unknown id too, so the state can go on.
    Finish();
}

void KHDeleteBagItem::Register() {
    engine::FsmActionBuilder<KHDeleteBagItem>("KHDeleteBagItem")
        .Param("itemID", &KHDeleteBagItem::itemID)
        .Param("deleteAll", &KHDeleteBagItem::deleteAll);
}
