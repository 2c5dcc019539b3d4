/*
 * Raises the unlock event and, when isNow is set, the event that makes live cards look for a
 * pending record, then finishes in the same call.
 */
#include "game/achievements/UboAchDelayDisplay.h"

#include "game/achievements/AchievementMgr.h"
#include "game/core/KHEvent.h"

#include "framework/core/TLEventManager.h"

#include "engine/core/Variant.h"
#include "engine/fsm/FsmActionBuilder.h"

#include <array>

void UboAchDelayDisplay::OnEnter() {
    if (TLEventManager::SP) {
        const std::array<engine::Variant, 1> args{engine::Variant(AchievementID.Value())};
        TLEventManager::SP->ExecuteEvent(KHEvent::Achievement, args);
        // Has to come second: AchievementMgr stores the pending record in its handler for the
        // first event.
        if (isNow.Value()) TLEventManager::SP->ExecuteEvent(AchievementMgr::WFAchievement, args);
    }
    Finish();
}

void UboAchDelayDisplay::Register() {
    engine::FsmActionBuilder<UboAchDelayDisplay>("UboAchDelayDisplay")
        .Param("AchievementID", &UboAchDelayDisplay::AchievementID)
        .Param("isNow", &UboAchDelayDisplay::isNow);
}
