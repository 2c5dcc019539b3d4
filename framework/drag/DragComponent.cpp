#include "framework/drag/DragComponent.h"

#include "framework/drag/DragDataInfo.h"
#include "framework/drag/DragManager.h"
#include "framework/drag/IDrag.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

void DragComponent::Start() {
    IDrag* source = gameObject().GetComponent<IDrag>();
    m_IDrag = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(source));
}

void DragComponent::startDrag() {
    if (IDrag* source = Source()) DragManager::SP().StartDrag(source->StartDrag());
}

IDrag* DragComponent::Source() const {
    return dynamic_cast<IDrag*>(m_IDrag.Get());
}

void DragComponent::Register() {
    engine::TypeBuilder<DragComponent>("DragComponent");
}
