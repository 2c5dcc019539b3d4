#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"

namespace engine {
class ScrollRect;
} // namespace engine

// Lets a finger swipe a scroll view from its own area (its background, the gaps between rows),
// not only from rows that pass their drags on. Rows with drag handlers of their own keep their
// gestures: the event system gives a drag to the nearest handler up from what was pressed.
class ScrollRectSwipe : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // Finds the scroll view on this object or its nearest ancestor.
    void Start() override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Ref<engine::ScrollRect> m_ScrollRect;

    static void Register();
};
