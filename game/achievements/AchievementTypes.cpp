#include "game/achievements/AchievementTypes.h"

void RegisterAchievementTypes() {}
