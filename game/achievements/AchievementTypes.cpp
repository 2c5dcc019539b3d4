/*
 * Registers the achievement feature's types, among them the pop-up card, the cells, both screens
 * and the script actions that unlock. RegisterGameTypes calls it with the other groups; a new
 * achievement type joins this list.
 */
#include "game/achievements/AchievementTypes.h"

#include "game/achievements/AchievementCard.h"
#include "game/achievements/AchievementItem.h"
#include "game/achievements/AchievementScene.h"
#include "game/achievements/DVAchievementLevel.h"
#include "game/achievements/KHAchievement.h"
#include "game/achievements/UboAchDelayDisplay.h"
#include "game/achievements/UboAchScene.h"
#include "game/achievements/UboAchievementID.h"

void RegisterAchievementTypes() {
    AchievementCard::Register();
    AchievementItem::Register();
    AchievementScene::Register();
    UboAchScene::Register();
    DVAchievementLevel::Register();
    UboAchievementID::Register();
    KHAchievement::Register();
    UboAchDelayDisplay::Register();
}
