/*
 * Runs the Register of each in-level panel type in one place. Base types go before the types that
 * name them: GameOverPanel before GameWinPanel, GameUIChildView before TipPanel and SetUpPanel. A
 * new type belongs below its base.
 */
#include "game/panels/PanelTypes.h"

#include "game/panels/AnswerPanel.h"
#include "game/panels/GameLosePanel.h"
#include "game/panels/GameOverPanel.h"
#include "game/panels/GameUI.h"
#include "game/panels/GameUIChildView.h"
#include "game/panels/GameUILevelTxt.h"
#include "game/panels/GameWinPanel.h"
#include "game/panels/GuidePanel.h"
#include "game/panels/KHLangOptions.h"
#include "game/panels/KHLangText.h"
#include "game/panels/SetUpPanel.h"
#include "game/panels/TipPanel.h"

void RegisterPanelTypes() {
    GameUI::Register();
    GameUILevelTxt::Register();
    KHLangText::Register();
    KHLangOptions::Register();
    GameOverPanel::Register();
    GameWinPanel::Register();
    GameLosePanel::Register();
    GameUIChildView::Register();
    TipPanel::Register();
    AnswerPanel::Register();
    SetUpPanel::Register();
    GuidePanel::Register();
}
