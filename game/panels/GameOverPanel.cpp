/*
 * Registers the view fields shared by the end-of-level panels, under the type name that
 * GameLosePanel's registration gives as its parent.
 */
#include "game/panels/GameOverPanel.h"

#include "engine/resources/TypeBuilder.h"

void GameOverPanel::Register() {
    engine::TypeBuilder<GameOverPanel>("GameOverPanel", "TLUIBaseView")
        .Field("HomeBtn", &GameOverPanel::HomeBtn)
        .Field("ResetBtn", &GameOverPanel::ResetBtn)
        .Field("AdsBox", &GameOverPanel::AdsBox)
        .Field("TagImg", &GameOverPanel::TagImg)
        .Field("audioClip", &GameOverPanel::audioClip);
}
