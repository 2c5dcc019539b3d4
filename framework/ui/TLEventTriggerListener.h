/*
 * Turns the pointer handler calls of an object into events that code can subscribe to. Each
 * handler hands its own event to Forward, which adds the game object to the arguments.
 * RaycasetValid stands apart from this path: IsRaycastValid reports it, and Forward does not look
 * at it.
 */
#pragma once

#include "framework/input/ITLRaycastFilter.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/PointerEventData.h"

// Forwards the pointer events of its object to code, whatever the pointer button, and lets the
// scene raycaster skip its object while RaycasetValid is false.
class TLEventTriggerListener : public engine::Component,
                               public ITLRaycastFilter,
                               public engine::IPointerClickHandler,
                               public engine::IPointerDownHandler,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler,
                               public engine::IPointerUpHandler {
public:
    using VoidDelegate1 = engine::Delegate<void(engine::GameObject&, engine::PointerEventData&)>;
    using VoidEvent = engine::MulticastDelegate<engine::GameObject&, engine::PointerEventData&>;

    // Callbacks receive the object as well as the event data, so one function can serve many
    // objects and tell them apart, as the page dots do.
    VoidEvent OnClick;
    VoidEvent OnDown;
    VoidEvent OnEnter;
    VoidEvent OnExit;
    VoidEvent OnUp;
    bool RaycasetValid = true;

    // The listener on `go`, added first when it has none.
    static TLEventTriggerListener& Get(engine::GameObject& go);

    bool IsRaycastValid() override { return RaycasetValid; }

    // No button is tested here; a subscriber that wants left clicks only must check
    // eventData.button.
    void OnPointerClick(engine::PointerEventData& eventData) override { Forward(OnClick, eventData); }
    void OnPointerDown(engine::PointerEventData& eventData) override { Forward(OnDown, eventData); }
    void OnPointerEnter(engine::PointerEventData& eventData) override { Forward(OnEnter, eventData); }
    void OnPointerExit(engine::PointerEventData& eventData) override { Forward(OnExit, eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override { Forward(OnUp, eventData); }

    static void Register();

private:
    // The event data goes on by reference, so a change made by one callback is seen by the next.
    void Forward(const VoidEvent& callbacks, engine::PointerEventData& eventData) {
        if (!callbacks.Empty()) callbacks.Invoke(gameObject(), eventData);
    }
};
