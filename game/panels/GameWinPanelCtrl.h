#pragma once

#include "game/panels/GameOverPanelCtrl.h"
#include "game/panels/GameWinPanel.h"

// The panel of a won level: on to the next level, replay, or back to the level selection.
class GameWinPanelCtrl : public GameOverPanelCtrl<GameWinPanel> {
public:
    using GameOverPanelCtrl::GameOverPanelCtrl;

    void onClickNext();

protected:
    void created() override;
    void destoryed() override;
};
