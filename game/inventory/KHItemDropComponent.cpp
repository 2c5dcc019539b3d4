/*
 * Accepts a dragged item when this object's name is in the payload's UseTarget list, and passes
 * the drop to the handlers in OnDropHandle. OnDrop does not repeat the check, so it relies on the
 * caller having asked DropJudge first.
 */
#include "game/inventory/KHItemDropComponent.h"

#include "game/inventory/KHItemDragDataObject.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>

KHItemDropComponent& KHItemDropComponent::Get(engine::GameObject& go) {
    if (auto* target = go.GetComponent<KHItemDropComponent>()) return *target;
    return *go.AddComponent<KHItemDropComponent>();
}

bool KHItemDropComponent::DropJudge(DragDataInfo& dragDataInfo) {
    const auto* payload = dragDataInfo.DataAs<KHItemDragDataObject>();
    if (!payload || !payload->Vo) return false;
    const std::string& name = gameObject().Name();
    // An unnamed object accepts nothing, even if the list holds an empty entry.
    if (name.empty()) return false;
    const auto& targets = payload->Vo->UseTarget;
    return std::find(targets.begin(), targets.end(), name) != targets.end();
}

void KHItemDropComponent::OnDrop(DragDataInfo& dragDataInfo) {
    if (!OnDropHandle.Empty()) OnDropHandle.Invoke(dragDataInfo);
}

void KHItemDropComponent::Register() {
    engine::TypeBuilder<KHItemDropComponent>("KHItemDropComponent", "DropComponent")
        .Field("RaycasetValid", &KHItemDropComponent::RaycasetValid);
}
