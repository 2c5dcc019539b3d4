/*
 * Splits entering a level in two: CreateLevel loads the intermediate scene, LoadLevel the level
 * itself. The inherited ResetLevel skips the intermediate scene.
 */
#include "game/level/LevelTransitionSceneCommand.h"

#include "framework/core/TLDirector.h"

void LevelTransitionSceneCommand::CreateLevel() {
    if (TLDirector::SP) TLDirector::SP->LoadScene(m_SceneName);
}

void LevelTransitionSceneCommand::LoadLevel() {
    createLevel();
}
