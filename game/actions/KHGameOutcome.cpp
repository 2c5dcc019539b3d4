/*
 * Ends a level in one straight run of calls and bus events, where won picks the panel and decides
 * whether LevelWin is raised.
 */
#include "game/actions/KHGameOutcome.h"

#include "game/actions/KHActionSupport.h"
#include "game/core/KHEvent.h"
#include "game/core/KHUIConfig.h"

#include "sdk/KHADSManager.h"

#include "framework/drag/DragManager.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/core/Variant.h"

void KHGameOutcome::End(bool won, const engine::Ref<engine::Object>& sprite) {
    const std::int32_t panel = won ? KHUIConfig::GameWinPanel : KHUIConfig::GameLosePanel;
    DragManager::SP().ForceDestroy();
    KHActionSupport::SetSceneRaycasterEnabled(false);
    KHActionSupport::Raise(KHEvent::GameTouchBan, {engine::Variant(false)});
    if (won) KHActionSupport::Raise(KHEvent::LevelWin);
    // The image is sent ahead of UIShow, so it is already known when the panel opens; without a
    // sprite this step is left out.
    if (sprite)
        KHActionSupport::Raise(TLUIEvent::UIUserData, {engine::Variant(panel), engine::Variant(sprite)});
    KHADSManager::ShowInterstitial();
    KHActionSupport::Raise(TLUIEvent::UIShow, {engine::Variant(panel)});
    KHActionSupport::Raise(KHEvent::GameOver);
}
