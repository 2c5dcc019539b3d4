#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class StateMachine;
}

// Sends eventName to the machine on its object `delay` seconds of game time after
// StartShcedule(); the wait can be paused and resumed. For level scripts and animation events.
class ShceduleTime : public engine::Component {
public:
    std::string eventName;
    float delay = 20;

    void Start() override;

    void StartShcedule();
    void PauseShcedule();
    void ResumeShcedule();

    static void Register();

private:
    void onTime(float dt);

    engine::Ref<engine::StateMachine> m_Fsm;
};
