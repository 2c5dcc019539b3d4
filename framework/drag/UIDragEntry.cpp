/*
 * Places a dragged view by converting the pointer's screen point into its parent rectangle's local
 * plane and using the result as local position.
 */
#include "framework/drag/UIDragEntry.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

void UIDragEntry::MovePosition(const engine::Camera* camera, engine::Vec3 screenPosition) {
    auto* parent = dynamic_cast<engine::RectTransform*>(transform().Parent());
    if (!parent) return;
    engine::Vec2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parent, {screenPosition.x, screenPosition.y}, camera, local))
        return;
    // Reached only after a successful conversion, so m_Pos keeps the last good point when one
    // fails.
    m_Pos = local;
    transform().localPosition = {m_Pos.x, m_Pos.y, 0};
    // A rectangle keeps its anchored position authoritative: fold the move in now.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->Sync();
}

void UIDragEntry::Register() {
    engine::TypeBuilder<UIDragEntry>("UIDragEntry", "DragEntryComponent");
}
