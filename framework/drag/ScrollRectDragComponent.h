#pragma once

#include "framework/drag/DragComponent.h"

#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"

namespace engine {
class ScrollRect;
} // namespace engine

// Sits on an item inside a scroll view: pointer drags scroll the view until the finger has moved
// m_Threshold pixels vertically from where the drag began; then the item's drag starts and the
// press belongs to the drag manager for the rest of the gesture.
class ScrollRectDragComponent : public DragComponent,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    // Also finds the scroll view on this object or its nearest ancestor.
    void Start() override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Ref<engine::ScrollRect> m_ScrollRect;
    float m_Threshold = 55; // screen pixels
    float m_OffsetNum = 0;  // screen y at which the current gesture began

    static void Register();

private:
    void HandOffToDrag(engine::PointerEventData& eventData);
};
