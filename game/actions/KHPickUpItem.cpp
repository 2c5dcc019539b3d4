/*
 * Raises the pick-up event for one item, either straight from OnEnter or from each tap that
 * m_EventListener reports until OnExit stops it. Both paths go through raisePickUp, which drops an
 * id that KnownItem rejects.
 */
#include "game/actions/KHPickUpItem.h"

#include "game/actions/KHActionSupport.h"
#include "game/core/KHEvent.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHPickUpItem::OnEnter() {
    if (IsExecute.Value())
        raisePickUp();
    else
        m_EventListener.Start(Owner(), KHTapListening::TapHandler::Bind<&KHPickUpItem::onTap>(this));
    // Reached in the waiting case too; the tap listener stays on until OnExit.
    Finish();
}

void KHPickUpItem::OnExit() {
    m_EventListener.Stop();
}

void KHPickUpItem::onTap(engine::GameObject& /*go*/, engine::PointerEventData& /*eventData*/) {
    raisePickUp();
    if (!PickUpEvent.IsNone()) SendEvent(PickUpEvent.Name());
}

void KHPickUpItem::raisePickUp() {
    if (KHActionSupport::KnownItem(*this, ItemID.Value(), m_warnedUnknownItem))
        KHActionSupport::Raise(KHEvent::PickUpItem, {engine::Variant(ItemID.Value())});
}

void KHPickUpItem::Register() {
    engine::FsmActionBuilder<KHPickUpItem>("KHPickUpItem")
        .Param("ItemID", &KHPickUpItem::ItemID)
        .Param("IsExecute", &KHPickUpItem::IsExecute)
        .Param("PickUpEvent", &KHPickUpItem::PickUpEvent);
}
