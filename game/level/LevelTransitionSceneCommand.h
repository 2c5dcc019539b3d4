#pragma once

#include "game/level/LevelBaseCommand.h"

#include <string>

// Shows an intermediate scene before each new level; that scene calls LevelManager::LoadLevel
// when it is done.
class LevelTransitionSceneCommand : public LevelBaseCommand {
public:
    explicit LevelTransitionSceneCommand(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

    void CreateLevel() override;
    void LoadLevel() override;

    const std::string& SceneName() const { return m_SceneName; }

private:
    std::string m_SceneName;
};
