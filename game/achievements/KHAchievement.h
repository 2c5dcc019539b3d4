#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

#include <cstdint>

// Unlocks an achievement from a level's script: raises "Achievement" with the id and finishes.
// A card announces it when the next card starts.
class KHAchievement : public engine::FsmAction {
public:
    engine::FsmParam<std::int32_t> AchievementID;

    void OnEnter() override;

    static void Register();
};
