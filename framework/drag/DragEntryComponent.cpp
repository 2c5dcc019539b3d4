#include "framework/drag/DragEntryComponent.h"

#include "engine/resources/TypeBuilder.h"

void DragEntryComponent::BeginDrag(const std::any& /*data*/) {}

void DragEntryComponent::MovePosition(const engine::Camera* /*camera*/, engine::Vec3 /*screenPosition*/) {}

void DragEntryComponent::OnDrop(bool /*isDrop*/, DragDataInfo& /*dragDataInfo*/) {}

void DragEntryComponent::ForceDestroy() {}

void DragEntryComponent::Register() {
    engine::TypeBuilder<DragEntryComponent>("DragEntryComponent");
}
