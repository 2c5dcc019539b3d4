/*
 * Puts the item's sprite on the dragged view when a drag begins and, on a drop, raises the bag
 * event and destroys the view. BeginDrag takes the item record itself, while OnDrop reads a
 * KHItemDragDataObject, so the two expect different data.
 */
#include "game/inventory/KHItemDragEntry.h"

#include "game/core/BagItemVo.h"
#include "game/core/KHAtlasManager.h"
#include "game/core/KHEvent.h"
#include "game/core/RaiseEvent.h"
#include "game/inventory/KHItemDragDataObject.h"

#include "framework/drag/DragDataInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Image.h"

#include <memory>

void KHItemDragEntry::BeginDrag(const std::any& data) {
    const auto* record = std::any_cast<std::shared_ptr<BagItemVo>>(&data);
    auto* image = gameObject().GetComponent<engine::Image>();
    // The any must hold exactly std::shared_ptr<BagItemVo>; with another type the cast gives null
    // and the sprite stays as it was.
    if (!record || !*record || !image) return;
    image->sprite = engine::Ref<engine::Sprite>(KHAtlasManager::SP().GetSprite((*record)->IconUrl));
    image->SetNativeSize();
}

void KHItemDragEntry::OnDrop(bool /*isDrop*/, DragDataInfo& dragDataInfo) {
    const auto* payload = dragDataInfo.DataAs<KHItemDragDataObject>();
    // The isDrop argument is ignored: only the payload decides, and a missing payload counts as
    // false.
    RaiseEvent(KHEvent::BagItemDrop, payload && payload->IsDelete);
    destroyView();
}

void KHItemDragEntry::ForceDestroy() {
    destroyView();
}

void KHItemDragEntry::destroyView() {
    if (engine::World* world = engine::World::Current()) world->Destroy(gameObject());
}

void KHItemDragEntry::Register() {
    engine::TypeBuilder<KHItemDragEntry>("KHItemDragEntry", "UIDragEntry");
}
