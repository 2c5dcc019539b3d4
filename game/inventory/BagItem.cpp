/*
 * Shows one kind of item in the bag and starts its drags. Init takes the record and sets the icon
 * and count; StartDrag builds a separate view from a template, gives it the record and raises
 * BagDragItem with this item. StartDrag leaves the count alone: BagPanelCtrl lowers it when it
 * handles that event.
 */
#include "game/inventory/BagItem.h"

#include "game/core/KHAtlasManager.h"
#include "game/core/KHEvent.h"
#include "game/core/RaiseEvent.h"
#include "game/inventory/KHItemDragDataObject.h"
#include "game/inventory/KHItemDragEntry.h"
#include "game/inventory/KHItemDragTriggerBase.h"

#include "framework/core/KHHelpUtils.h"
#include "framework/drag/DragDataInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"

// A missing image or record only skips the icon. The count is set to 1 either way, which also
// hides the label.
void BagItem::Init(std::shared_ptr<BagItemVo> record) {
    m_Vo = std::move(record);
    if (engine::Image* image = m_Image.Get(); image && m_Vo)
        image->sprite = engine::Ref<engine::Sprite>(KHAtlasManager::SP().GetSprite(m_Vo->IconUrl));
    PileNum(1);
}

void BagItem::Destroy() {
    if (engine::World* world = engine::World::Current()) world->Destroy(gameObject());
}

void BagItem::PileNum(std::int32_t value) {
    // A value of -1 is stored as 0, so callers can test for exactly 0 to find a used-up item.
    m_PileNum = value < 0 ? 0 : value;
    engine::Text* label = m_NumTxt.Get();
    if (!label) return;
    if (value <= 1) {
        label->gameObject().SetActive(false);
        return;
    }
    label->gameObject().SetActive(true);
    label->text = std::to_string(m_PileNum);
}

std::shared_ptr<DragDataInfo> BagItem::StartDrag() {
    // makeDragView reads the record's ID, so it must not be called without a record.
    if (!m_Vo) return nullptr;
    const std::string path = m_Vo->CustomPrefab.empty() ? DragItemPrefabPath : m_Vo->CustomPrefab;
    KHItemDragEntry* entry = makeDragView(path);
    if (!entry) return nullptr;
    entry->BeginDrag(m_Vo);
    if (auto* trigger = entry->gameObject().GetComponent<KHItemDragTriggerBase>())
        trigger->SetBagItemVo(m_Vo);

    auto drag = std::make_shared<DragDataInfo>();
    drag->DragEntry = engine::Ref<DragEntryComponent>(entry);
    drag->Data = KHItemDragDataObject{m_Vo, false};
    // Raised only after the view was made: a drag that fails earlier costs the bag no piece.
    RaiseEvent(KHEvent::BagDragItem, engine::Ref<engine::Object>(this));
    return drag;
}

KHItemDragEntry* BagItem::makeDragView(const std::string& path) const {
    engine::World* world = engine::World::Current();
    engine::RectTransform* layer = KHHelpUtils::ItemDragLayer.Get();
    const std::string item = "item " + std::to_string(m_Vo->ID);
    if (!world || !layer) {
        engine::Log::Warning("BagItem: " + item + " can't be dragged: there is no HUD to drag it over");
        return nullptr;
    }
    // The view is made without a parent and moved under the layer only once its entry is found; a
    // template without one is destroyed again, so no stray object stays in the world.
    engine::GameObject* view = world->Instantiate(path);
    auto* entry = view ? view->GetComponent<KHItemDragEntry>() : nullptr;
    if (!entry) {
        engine::Log::Warning("BagItem: " + item + " can't be dragged: template '" + path +
                             "' has no KHItemDragEntry on its root");
        if (view) world->Destroy(*view);
        return nullptr;
    }
    view->transform().SetParent(layer, false);
    return entry;
}

void BagItem::Register() {
    engine::TypeBuilder<BagItem>("BagItem")
        .Field("m_Image", &BagItem::m_Image)
        .Field("m_NumTxt", &BagItem::m_NumTxt);
}
