/*
 * Start and Stop form a pair guarded by m_Listening: a claim taken by one is given back once by
 * the other, and the destructor calls Stop for an action destroyed while still listening.
 */
#include "game/actions/KHTapListening.h"

#include "game/actions/KHListenClaims.h"

KHTapListening::~KHTapListening() {
    Stop();
}

void KHTapListening::Start(engine::GameObject& go, TapHandler handler) {
    if (m_Listening) return;
    // The remembered listener is reused; one that went away is replaced by the object's own.
    if (!m_EventListener)
        m_EventListener = engine::Ref<TLEventTriggerListener>(&TLEventTriggerListener::Get(go));
    TLEventTriggerListener& listener = *m_EventListener;
    m_Handler = handler;
    // Kept separately so that Stop can release the claim even after the listener itself is gone.
    m_ListenerId = listener.InstanceId();
    KHListenClaims::Claim(m_ListenerId);
    listener.RaycasetValid = true;
    listener.OnClick.Add(m_Handler);
    m_Listening = true;
}

void KHTapListening::Stop() {
    if (!m_Listening) return;
    m_Listening = false;
    const bool last = KHListenClaims::Release(m_ListenerId);
    if (TLEventTriggerListener* listener = m_EventListener.Get()) {
        if (last) listener->RaycasetValid = false;
        listener->OnClick.Remove(m_Handler);
    }
}
