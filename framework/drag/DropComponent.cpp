/*
 * Gives drop targets permissive defaults, so a derived target overrides only the judgement or
 * reaction it needs.
 */
#include "framework/drag/DropComponent.h"

#include "engine/resources/TypeBuilder.h"

bool DropComponent::DropJudge(DragDataInfo& /*dragDataInfo*/) {
    return true;
}

void DropComponent::OnDrop(DragDataInfo& /*dragDataInfo*/) {}

void DropComponent::Register() {
    engine::TypeBuilder<DropComponent>("DropComponent");
}
