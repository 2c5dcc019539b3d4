#include "game/levels/DVLevelScene.h"

#include "game/core/KHUIConfig.h"

#include "sdk/KHADSManager.h"

#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/resources/TypeBuilder.h"

#include <array>

void DVLevelScene::Start() {
    // Again at the first frame: the bus keeps one registration per owner and tag.
    showGameUI();
    subscribeGameOver();
    subscribeChangeStage();
    setUpTransition();
    KHADSManager::ShowBanner(KHADSManager::BannerAdsID);
}

// What was taken out of the wardrobe must not be missing from it in the next level played.
void DVLevelScene::OnDestroy() {
    LevelScene::OnDestroy();
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> args{engine::Variant(KHUIConfig::WardrobePanel)};
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIDestory, args);
}

void DVLevelScene::Register() {
    engine::TypeBuilder<DVLevelScene>("DVLevelScene", "LevelScene");
}
