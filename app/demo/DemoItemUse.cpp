/*
 * Subscribes to the item drop component of its own object in Awake and unsubscribes in OnDestroy.
 * A dropped item has its IsDelete flag set from m_Consume and is logged.
 */
#include "app/demo/DemoItemUse.h"

#include "game/inventory/KHItemDragDataObject.h"
#include "game/inventory/KHItemDropComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeBuilder.h"

namespace app {

namespace {
using Handler = KHItemDropComponent::DropHandler;
}

void DemoItemUse::Awake() {
    KHItemDropComponent::Get(gameObject()).OnDropHandle.Add(Handler::Bind<&DemoItemUse::OnItemDropped>(this));
}

void DemoItemUse::OnDestroy() {
    // The component may already be gone, so the lookup can give null. The handler bound here must
    // name the same method and object as the one added in Awake.
    if (auto* target = gameObject().GetComponent<KHItemDropComponent>())
        target->OnDropHandle.Remove(Handler::Bind<&DemoItemUse::OnItemDropped>(this));
}

void DemoItemUse::OnItemDropped(DragDataInfo& dragDataInfo) {
    auto* payload = dragDataInfo.DataAs<KHItemDragDataObject>();
    if (!payload || !payload->Vo) return;
    payload->IsDelete = m_Consume;
    engine::Log::Info(gameObject().Name() + " used " + payload->Vo->IconUrl);
}

void DemoItemUse::Register() {
    engine::TypeBuilder<DemoItemUse>("DemoItemUse").Field("m_Consume", &DemoItemUse::m_Consume);
}

} // namespace app
