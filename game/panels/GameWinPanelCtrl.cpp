#include "game/panels/GameWinPanelCtrl.h"

void GameWinPanelCtrl::created() {
    GameWinPanel* view = View();
    if (!view) return;
    addWayOutListeners(*view);
    if (TLButtonScale* next = view->NextBtn.Get())
        next->onClick.AddListener(engine::Delegate<void()>::Bind<&GameWinPanelCtrl::onClickNext>(this));
}

void GameWinPanelCtrl::destoryed() {
    GameOverPanelCtrl::destoryed();
    KHADSManager::HideBanner(KHADSManager::RectAdsID);
}

void GameWinPanelCtrl::onClickNext() {
    LevelManager::SP().NextLevel();
    closeAtEndOfFrame();
}
