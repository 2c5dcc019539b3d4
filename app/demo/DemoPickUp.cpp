/*
 * Turns a click on the object into an event that carries m_ItemID, then hides the object if
 * m_Vanish is set.
 */
#include "app/demo/DemoPickUp.h"

#include "game/core/KHEvent.h"
#include "game/core/RaiseEvent.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

namespace app {

void DemoPickUp::OnPointerClick(engine::PointerEventData&) {
    RaiseEvent(m_WithoutCloseUp ? KHEvent::DVAddItem : KHEvent::PickUpItem, m_ItemID);
    // Comes after the event, which is thus raised while the object is still active.
    if (m_Vanish) gameObject().SetActive(false);
}

void DemoPickUp::Register() {
    engine::TypeBuilder<DemoPickUp>("DemoPickUp")
        .Field("m_ItemID", &DemoPickUp::m_ItemID)
        .Field("m_WithoutCloseUp", &DemoPickUp::m_WithoutCloseUp)
        .Field("m_Vanish", &DemoPickUp::m_Vanish);
}

} // namespace app
