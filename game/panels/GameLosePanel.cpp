/*
 * Registers the lose panel's view, adding the hint button to GameOverPanel's fields.
 */
#include "game/panels/GameLosePanel.h"

#include "engine/resources/TypeBuilder.h"

void GameLosePanel::Register() {
    engine::TypeBuilder<GameLosePanel>("GameLosePanel", "GameOverPanel")
        .Field("TipBtn", &GameLosePanel::TipBtn);
}
