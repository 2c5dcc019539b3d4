/*
 * Loads the current level's scene through the director for both a new level and a replay.
 * LevelManager has to set its current level first, since the path is read from there.
 */
#include "game/level/LevelBaseCommand.h"

#include "game/level/LevelManager.h"

#include "framework/core/TLDirector.h"

#include "engine/core/Log.h"

void LevelBaseCommand::CreateLevel() {
    createLevel();
}

void LevelBaseCommand::LoadLevel() {}

void LevelBaseCommand::ResetLevel() {
    createLevel();
}

void LevelBaseCommand::createLevel() {
    const auto level = LevelManager::SP().CurLevelVo();
    if (!level) {
        engine::Log::Warning("LevelBaseCommand: no current level to load");
        return;
    }
    if (TLDirector::SP) TLDirector::SP->LoadScene(level->Path);
}
