/*
 * Registers the HUD view's references by name, so they can be filled in as data; GameUICtrl warns
 * about those left empty.
 */
#include "game/panels/GameUI.h"

#include "engine/resources/TypeBuilder.h"

void GameUI::Register() {
    engine::TypeBuilder<GameUI>("GameUI", "TLUIBaseView")
        .Field("TipBtn", &GameUI::TipBtn)
        .Field("MenuBtn", &GameUI::MenuBtn)
        .Field("StageBtnBox", &GameUI::StageBtnBox)
        .Field("PreStageBtn", &GameUI::PreStageBtn)
        .Field("NextStageBtn", &GameUI::NextStageBtn)
        .Field("TipLight", &GameUI::TipLight);
}
