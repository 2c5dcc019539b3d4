/*
 * Passes a scene object to ChannelManager on waking and registers the component's fields by name.
 */
#include "channels/ChannelLink.h"

#include "channels/ChannelManager.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

void ChannelLink::Awake() {
    engine::GameObject* target = Go ? Go.Get() : &gameObject();
    // A template row can destroy the target, so keep this call last.
    ChannelManager::SP().ApplyLink(ID, *target);
}

void ChannelLink::Register() {
    engine::TypeBuilder<ChannelLink>("ChannelLink")
        .Field("ID", &ChannelLink::ID)
        .Field("Go", &ChannelLink::Go);
}
