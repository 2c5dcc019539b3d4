#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

#include <cstdint>

// Unlocks an achievement and, with isNow, has the cards of the running scenes announce it at
// once; without, the next card to start shows it (in the next scene, for instance).
class UboAchDelayDisplay : public engine::FsmAction {
public:
    engine::FsmParam<std::int32_t> AchievementID;
    engine::FsmParam<bool> isNow;

    void OnEnter() override;

    static void Register();
};
