/*
 * Finds or adds the listener of an object, so repeated Get calls share one set of callbacks, and
 * registers its raycast flag.
 */
#include "framework/ui/TLEventTriggerListener.h"

#include "engine/resources/TypeBuilder.h"

TLEventTriggerListener& TLEventTriggerListener::Get(engine::GameObject& go) {
    if (auto* listener = go.GetComponent<TLEventTriggerListener>()) return *listener;
    return *go.AddComponent<TLEventTriggerListener>();
}

void TLEventTriggerListener::Register() {
    engine::TypeBuilder<TLEventTriggerListener>("TLEventTriggerListener")
        .Field("RaycasetValid", &TLEventTriggerListener::RaycasetValid);
}
