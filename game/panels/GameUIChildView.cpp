#include "game/panels/GameUIChildView.h"

#include "game/core/KHEvent.h"

#include "framework/core/TLEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

#include <array>

void GameUIChildView::Show() {
    if (gameObject().Parent()) {
        gameObject().SetActive(true);
        return;
    }
    if (TLEventManager::SP) {
        const std::array<engine::Variant, 1> args{engine::Variant(engine::Ref<engine::Object>(this))};
        TLEventManager::SP->ExecuteEvent(KHEvent::KHUI_GameUI_AddChild, args);
    }
    // Nobody adopted it (no HUD, no lose panel): the root canvas does, so it is still seen.
    if (!gameObject().Parent()) TLUIBaseView::Show();
}

void GameUIChildView::Register() {
    engine::TypeBuilder<GameUIChildView>("GameUIChildView", "TLUIBaseView");
}
