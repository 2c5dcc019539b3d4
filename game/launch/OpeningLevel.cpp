/*
 * Passes m_LevelID to LevelManager to create that level; field and method are registered by name
 * so scene data can reach them.
 */
#include "game/launch/OpeningLevel.h"

#include "game/level/LevelBaseCommand.h"
#include "game/level/LevelManager.h"

#include "engine/resources/TypeBuilder.h"

void OpeningLevel::StartLevel() {
    LevelManager::SP().CreateLevel(m_LevelID);
}

void OpeningLevel::Register() {
    engine::TypeBuilder<OpeningLevel>("OpeningLevel")
        .Field("m_LevelID", &OpeningLevel::m_LevelID)
        .Method("StartLevel", &OpeningLevel::StartLevel);
}
