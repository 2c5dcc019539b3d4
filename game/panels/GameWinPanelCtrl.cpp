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
    // After the last level the selection opens where the player left off, not on its first page.
    if (const auto level = LevelManager::SP().CurLevelVo(); level && level->NextID.empty())
        rememberLevelPage();
    LevelManager::SP().NextLevel();
    closeAtEndOfFrame();
}
