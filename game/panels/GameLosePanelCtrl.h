#pragma once

#include "game/panels/GameLosePanel.h"
#include "game/panels/GameOverPanelCtrl.h"

#include "framework/core/TLEventEntry.h"

#include <string>

// The panel of a lost level: replay, back to the level selection, or the hint for a rewarded
// video. While it is up, the in-level panels that would join the HUD join it instead.
class GameLosePanelCtrl : public GameOverPanelCtrl<GameLosePanel> {
public:
    using GameOverPanelCtrl::GameOverPanelCtrl;

    void onClickTip();
    void onShowRectADS(const std::string& tag, TLEventArgs args);
    void onAddChild(const std::string& tag, TLEventArgs args);

protected:
    void created() override;
    void destoryed() override;

private:
    void onTipVideo(const std::string& tag, TLEventArgs args);

    // Made on first use and reused for every later video.
    TLEventHandler m_tipHandler;
};
