/*
 * Listens for taps from entry to exit; finishing on entry does not end the listening, which only
 * OnExit stops.
 */
#include "game/actions/KHClickEvent.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHClickEvent::OnEnter() {
    m_EventListener.Start(Owner(), KHTapListening::TapHandler::Bind<&KHClickEvent::onTap>(this));
    Finish();
}

void KHClickEvent::OnExit() {
    m_EventListener.Stop();
}

void KHClickEvent::onTap(engine::GameObject& /*go*/, engine::PointerEventData& /*eventData*/) {
    // With no Event set, a tap is received but nothing is sent.
    if (!Event.IsNone()) SendEvent(EventTarget, Event.Name());
}

void KHClickEvent::Register() {
    engine::FsmActionBuilder<KHClickEvent>("KHClickEvent")
        .Param("EventTarget", &KHClickEvent::EventTarget)
        .Param("Event", &KHClickEvent::Event);
}
