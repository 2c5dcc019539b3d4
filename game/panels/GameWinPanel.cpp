/*
 * Describes the win view to the type registry as a GameOverPanel with one more field, NextBtn.
 */
#include "game/panels/GameWinPanel.h"

#include "engine/resources/TypeBuilder.h"

void GameWinPanel::Register() {
    engine::TypeBuilder<GameWinPanel>("GameWinPanel", "GameOverPanel")
        .Field("NextBtn", &GameWinPanel::NextBtn);
}
