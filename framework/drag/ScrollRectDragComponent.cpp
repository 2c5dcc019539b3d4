#include "framework/drag/ScrollRectDragComponent.h"

#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

void ScrollRectDragComponent::Start() {
    DragComponent::Start();
    m_ScrollRect = engine::Ref<engine::ScrollRect>(gameObject().GetComponentInParent<engine::ScrollRect>());
}

void ScrollRectDragComponent::OnBeginDrag(engine::PointerEventData& eventData) {
    m_OffsetNum = eventData.position.y;
    if (engine::ScrollRect* scroll = m_ScrollRect.Get())
        scroll->OnBeginDrag(eventData.position, scroll->EventCamera());
}

void ScrollRectDragComponent::OnDrag(engine::PointerEventData& eventData) {
    if (std::abs(m_OffsetNum - eventData.position.y) >= m_Threshold) {
        HandOffToDrag(eventData);
        return;
    }
    if (engine::ScrollRect* scroll = m_ScrollRect.Get())
        scroll->OnDrag(eventData.position, scroll->EventCamera());
}

void ScrollRectDragComponent::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    if (engine::ScrollRect* scroll = m_ScrollRect.Get()) scroll->OnEndDrag();
}

void ScrollRectDragComponent::HandOffToDrag(engine::PointerEventData& eventData) {
    startDrag();
    // No drag object: the rest of this press sends neither drag nor end-drag to anyone.
    eventData.pointerDrag.Reset();
    // The scroll view would otherwise believe it is still held: no spring-back at the edges and
    // no clamping until its next gesture. It lets go quietly and stays where it is.
    if (engine::ScrollRect* scroll = m_ScrollRect.Get()) {
        scroll->OnEndDrag();
        scroll->StopMovement();
    }
}

void ScrollRectDragComponent::Register() {
    engine::TypeBuilder<ScrollRectDragComponent>("ScrollRectDragComponent", "DragComponent")
        .Field("m_Threshold", &ScrollRectDragComponent::m_Threshold);
}
