#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class StateMachine;
}

// Lets animation events on its object reach a state machine: SendEvent(name) sends the event to
// the machine set in the scene.
class KHMachineBroadcastEvent : public engine::Component {
public:
    engine::Ref<engine::StateMachine> fsm;

    void SendEvent(std::string eventName);

    static void Register();
};
