#pragma once

#include "framework/ui/TLEventTriggerListener.h"

#include "engine/core/Ref.h"

#include <cstdint>

// Tap listening for an action while its state is active: the object's tap listener (added when
// it has none, kept for later entries) is switched on for the scene raycaster and calls the
// action's handler on each click; stopping takes the handler out and switches the listener off
// once no other listening action is left on it.
class KHTapListening {
public:
    using TapHandler = TLEventTriggerListener::VoidDelegate1;

    KHTapListening() = default;
    KHTapListening(const KHTapListening&) = delete;
    KHTapListening& operator=(const KHTapListening&) = delete;
    ~KHTapListening();

    void Start(engine::GameObject& go, TapHandler handler);
    void Stop();

    bool Listening() const { return m_Listening; }
    TLEventTriggerListener* Listener() const { return m_EventListener.Get(); }

private:
    engine::Ref<TLEventTriggerListener> m_EventListener;
    TapHandler m_Handler;
    std::int32_t m_ListenerId = 0;
    bool m_Listening = false;
};
