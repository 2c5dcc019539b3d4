/*
 * Relays the drag events of this object to the scroll view in m_ScrollRect. Start fills that
 * reference, and with none found the three handlers do nothing. Begin, drag and end apply the same
 * button test, so the view gets a whole gesture or none of it.
 */
#include "framework/ui/ScrollRectSwipe.h"

#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/ScrollRect.h"

void ScrollRectSwipe::Start() {
    // A reference set beforehand wins over the search through the parents.
    if (!m_ScrollRect)
        m_ScrollRect =
            engine::Ref<engine::ScrollRect>(gameObject().GetComponentInParent<engine::ScrollRect>());
}

void ScrollRectSwipe::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect* scroll = m_ScrollRect.Get();
    // A right or middle mouse button drags nothing, as on the rows.
    if (!scroll || eventData.button != engine::InputButton::Left) return;
    scroll->OnBeginDrag(eventData.position, scroll->EventCamera());
}

void ScrollRectSwipe::OnDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect* scroll = m_ScrollRect.Get();
    if (!scroll || eventData.button != engine::InputButton::Left) return;
    scroll->OnDrag(eventData.position, scroll->EventCamera());
}

void ScrollRectSwipe::OnEndDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect* scroll = m_ScrollRect.Get();
    // Without this test, releasing the right button would end a drag the left one still holds.
    if (!scroll || eventData.button != engine::InputButton::Left) return;
    scroll->OnEndDrag();
}

void ScrollRectSwipe::Register() {
    engine::TypeBuilder<ScrollRectSwipe>("ScrollRectSwipe")
        .Field("m_ScrollRect", &ScrollRectSwipe::m_ScrollRect);
}
