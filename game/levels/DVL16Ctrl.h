#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fsm/StateMachine.h"

#include <cstddef>
#include <vector>

// Keeps three machines so that at most one is in its active state "S 2", the others in "S 1".
// Animation events of the level call it.
class DVL16Ctrl : public engine::Component {
public:
    static constexpr const char* RestState = "S 1";
    static constexpr const char* ActiveState = "S 2";
    static constexpr std::size_t MachineCount = 3;

    std::vector<engine::Ref<engine::StateMachine>> FsmComponent;

    void Awake() override;
    void AllEnd();
    void OnAnimatorStart1() { activate(0); }
    void OnAnimatorStart2() { activate(1); }
    void OnAnimatorStart3() { activate(2); }

    static void Register();

private:
    void activate(std::size_t index);
};
