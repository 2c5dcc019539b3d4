/*
 * Relays the engine's begin-drag and end-drag calls to subscribers. Each handler passes its own
 * callback list to Relay, which adds this component's game object as first argument, so one
 * callback can tell several views apart. Callbacks are managed through the Add and Remove methods
 * or directly on the public events.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/PointerEventData.h"

// Tells code when a drag on its object begins and ends.
class PageView : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    using VoidDelegate1 = engine::Delegate<void(engine::GameObject&, engine::PointerEventData&)>;
    using VoidEvent = engine::MulticastDelegate<engine::GameObject&, engine::PointerEventData&>;

    VoidEvent OnBegin;
    VoidEvent OnEnd;

    void AddOnBegin(VoidDelegate1 callback) { OnBegin.Add(callback); }
    void RemoveOnBegin(VoidDelegate1 callback) { OnBegin.Remove(callback); }
    void AddOnEnd(VoidDelegate1 callback) { OnEnd.Add(callback); }
    void RemoveOnEnd(VoidDelegate1 callback) { OnEnd.Remove(callback); }

    void OnBeginDrag(engine::PointerEventData& eventData) override { Relay(OnBegin, eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) override { Relay(OnEnd, eventData); }

    static void Register();

private:
    // Subscribers get the caller's own eventData, not a copy, so changes to it reach the caller.
    void Relay(const VoidEvent& callbacks, engine::PointerEventData& eventData) {
        if (!callbacks.Empty()) callbacks.Invoke(gameObject(), eventData);
    }
};
