/*
 * Raises the "Achievement" event with the id as its single argument, for AchievementMgr to check
 * and save, and finishes in the same call, with or without an event manager.
 */
#include "game/achievements/KHAchievement.h"

#include "game/core/KHEvent.h"

#include "framework/core/TLEventManager.h"

#include "engine/core/Variant.h"
#include "engine/fsm/FsmActionBuilder.h"

#include <array>

void KHAchievement::OnEnter() {
    if (TLEventManager::SP) {
        const std::array<engine::Variant, 1> args{engine::Variant(AchievementID.Value())};
        TLEventManager::SP->ExecuteEvent(KHEvent::Achievement, args);
    }
    Finish();
}

void KHAchievement::Register() {
    engine::FsmActionBuilder<KHAchievement>("KHAchievement")
        .Param("AchievementID", &KHAchievement::AchievementID);
}
