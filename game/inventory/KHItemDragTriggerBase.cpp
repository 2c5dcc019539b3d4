/*
 * Holds a share of the dragged item's record from SetBagItemVo until OnDestroy and lets derived
 * views react through StartAnimatorImg.
 */
#include "game/inventory/KHItemDragTriggerBase.h"

#include "engine/core/Log.h"
#include "engine/resources/TypeBuilder.h"

void KHItemDragTriggerBase::SetBagItemVo(std::shared_ptr<BagItemVo> record) {
    m_BagItemVo = std::move(record);
    // Called after the record is stored, because overrides read m_BagItemVo.
    StartAnimatorImg();
}

void KHItemDragTriggerBase::StartAnimatorImg() {
    engine::Log::Info("KHItemDragTriggerBase StartAnimatorImg");
}

void KHItemDragTriggerBase::OnDestroy() {
    m_BagItemVo.reset();
}

void KHItemDragTriggerBase::Register() {
    engine::TypeBuilder<KHItemDragTriggerBase>("KHItemDragTriggerBase");
}
