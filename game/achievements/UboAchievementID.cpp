/*
 * Registers the component type by name, with no fields to describe.
 */
#include "game/achievements/UboAchievementID.h"

#include "engine/resources/TypeBuilder.h"

void UboAchievementID::Register() {
    engine::TypeBuilder<UboAchievementID>("UboAchievementID");
}
