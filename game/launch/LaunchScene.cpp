#include "game/launch/LaunchScene.h"

#include "game/core/KHUserDataManager.h"

#include "framework/core/TLDirector.h"

#include "engine/resources/TypeBuilder.h"

void LaunchScene::Awake() {
    if (!TLDirector::SP) return;
    KHUserDataManager& userData = KHUserDataManager::SP();
    if (userData.IsFrist()) {
        // Clearing requests a save at the next tick, so the next launch goes to the title.
        userData.SetIsFrist(false);
        TLDirector::SP->LoadScene(OpeningLevel);
        return;
    }
    TLDirector::SP->LoadScene(TitleScene);
}

void LaunchScene::Register() {
    engine::TypeBuilder<LaunchScene>("LaunchScene");
}
