/*
 * Carries a drag from hand-over to drop. Init hooks _onLoop into the scheduler; a tick with a drag
 * in progress either settles the drop, once touch 0 has ended, or moves the view to the primary
 * pointer. The drop goes from the finger's pointer record through its raycast to a DropComponent,
 * which may refuse. Callbacks may change the shared m_DragDataInfo midway, so the methods that run
 * them hold their own shared_ptr.
 */
#include "framework/drag/DragManager.h"

#include "framework/core/TLDirector.h"
#include "framework/core/TLSchedule.h"
#include "framework/drag/DragDataInfo.h"
#include "framework/drag/DragEntryComponent.h"
#include "framework/drag/DropComponent.h"
#include "framework/input/TLInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"

#include <utility>

void DragManager::Init() {
    // Without a scheduler this registers nothing and does not retry, so TLSchedule::SP has to
    // exist before Init.
    if (TLSchedule::SP)
        TLSchedule::SP->AddScheduleEntry(TLLoopHandler::Bind<&DragManager::_onLoop>(this), this,
                                         TLSchedule::SCHEDULE_PRIORITY, false);
}

void DragManager::StartDrag(std::shared_ptr<DragDataInfo> dragDataInfo) {
    m_DragDataInfo = std::move(dragDataInfo);
}

void DragManager::ForceDestroy() {
    // Cleared first: the view's ForceDestroy may start the next drag.
    const std::shared_ptr<DragDataInfo> drag = std::exchange(m_DragDataInfo, nullptr);
    if (!drag) return;
    if (DragEntryComponent* entry = drag->DragEntry.Get()) entry->ForceDestroy();
}

void DragManager::FindDropGo(int fingerId) {
    // Kept alive here: a target's OnDrop may end or replace the drag (a win calls it off).
    const std::shared_ptr<DragDataInfo> drag = m_DragDataInfo;
    if (!drag) return;
    bool isDrop = false;
    // No target counts as a refusal: the view then hears OnDrop with false.
    if (DropComponent* target = DropTargetUnder(fingerId); target && target->DropJudge(*drag)) {
        target->OnDrop(*drag);
        isDrop = true;
    }
    // A drag called off or replaced meanwhile is no longer this view's to report.
    if (m_DragDataInfo != drag) return;
    if (DragEntryComponent* entry = drag->DragEntry.Get()) entry->OnDrop(isDrop, *drag);
}

void DragManager::_onLoop(float /*dlt*/) {
    if (!m_DragDataInfo) return;
    if (FirstTouchEnded()) {
        // The copy keeps the old payload alive, so a new drag cannot reuse its address and fool
        // the comparison below.
        const std::shared_ptr<DragDataInfo> drag = m_DragDataInfo;
        FindDropGo(engine::Input::GetTouch(0).fingerId);
        // A drag started by the drop's own callbacks survives.
        if (m_DragDataInfo == drag) m_DragDataInfo.reset();
        return;
    }
    engine::Vec2 position;
    // With neither a touch nor the left button held, the view keeps its last position.
    if (PrimaryPointerHeld(position)) MoveEntry(position);
}

engine::PointerEventData* DragManager::CurPointerData(int fingerId) const {
    // An installed lookup replaces the input module entirely: a null from it is final.
    if (m_pointerLookup) return m_pointerLookup(fingerId);
    TLInputModule* module = TLDirector::SP ? TLDirector::SP->InputModule() : nullptr;
    return module ? module->GetCurPointerData(fingerId) : nullptr;
}

DropComponent* DragManager::DropTargetUnder(int fingerId) const {
    engine::PointerEventData* record = CurPointerData(fingerId);
    if (!record || !record->pointerCurrentRaycast.isValid()) return nullptr;
    // Only the hit object itself: a target's children are not targets.
    return record->pointerCurrentRaycast.gameObject->GetComponent<DropComponent>();
}

bool DragManager::FirstTouchEnded() {
    if (engine::Input::TouchCount() == 0) return false;
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    // Canceled counts as an end too; otherwise an interrupted touch could leave the drag in
    // progress.
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

// Touch wins over the mouse. screenPosition is written only when the result is true.
bool DragManager::PrimaryPointerHeld(engine::Vec2& screenPosition) {
    if (engine::Input::TouchCount() > 0) {
        screenPosition = engine::Input::GetTouch(0).position;
        return true;
    }
    if (engine::Input::GetMouseButton(engine::MouseButton::Left)) {
        screenPosition = engine::Input::MousePosition();
        return true;
    }
    return false;
}

void DragManager::MoveEntry(engine::Vec2 screenPosition) const {
    // Needs a drag in progress; _onLoop checks that before calling.
    DragEntryComponent* entry = m_DragDataInfo->DragEntry.Get();
    if (!entry) return;
    const engine::Camera* camera = TLDirector::SP ? TLDirector::SP->MainCamera() : nullptr;
    entry->MovePosition(camera, {screenPosition.x, screenPosition.y, 0});
}
