/*
 * Registers the row label component, whose text UboAchScene sets when it fills a row.
 */
#include "game/achievements/DVAchievementLevel.h"

#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Text.h"

void DVAchievementLevel::Register() {
    engine::TypeBuilder<DVAchievementLevel>("DVAchievementLevel")
        .Field("m_text", &DVAchievementLevel::m_text);
}
