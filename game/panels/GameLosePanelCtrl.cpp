/*
 * Adds the hint video, the rectangle advertisement's return and the adoption of child panels to
 * the shared behaviour of GameOverPanelCtrl. The advertisement goes up when the panel is shown,
 * comes down when an earned hint opens, and returns on the ShowRectADS event, which AnswerPanel
 * sends on closing.
 */
#include "game/panels/GameLosePanelCtrl.h"

#include "game/core/KHEvent.h"
#include "game/core/KHUIConfig.h"

#include "sdk/AdsUtils.h"

#include "framework/ui/TLUIBaseView.h"

#include "engine/core/GameObject.h"

void GameLosePanelCtrl::created() {
    if (TLEventManager* bus = TLEventManager::SP) {
        bus->AddEvent(
            KHEvent::KHUI_GameUI_AddChild,
            [this](const std::string& tag, TLEventArgs args) { onAddChild(tag, args); }, this);
        bus->AddEvent(
            KHEvent::ShowRectADS,
            [this](const std::string& tag, TLEventArgs args) { onShowRectADS(tag, args); }, this);
    }
    GameLosePanel* view = View();
    if (!view) return;
    addWayOutListeners(*view);
    if (engine::Button* tip = view->TipBtn.Get())
        tip->onClick.AddListener(engine::Delegate<void()>::Bind<&GameLosePanelCtrl::onClickTip>(this));
}

void GameLosePanelCtrl::destoryed() {
    KHADSManager::HideBanner(KHADSManager::RectAdsID);
    // The subscribed handlers capture this, so they must be gone from the bus before the
    // controller is.
    if (TLEventManager::SP) TLEventManager::SP->RemoveAllEvent(this);
    GameOverPanelCtrl::destoryed();
}

void GameLosePanelCtrl::onClickTip() {
    if (!m_tipHandler)
        m_tipHandler = [this](const std::string& tag, TLEventArgs args) { onTipVideo(tag, args); };
    AdsUtils::SP().ShowRewardedVideo(m_tipHandler);
}

void GameLosePanelCtrl::onTipVideo(const std::string&, TLEventArgs args) {
    // Without a true first argument no hint is given, and the advertisement stays up.
    if (args.empty() || !args[0].AsBool()) return;
    KHADSManager::HideBanner(KHADSManager::RectAdsID);
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> show{engine::Variant(KHUIConfig::TipPanel)};
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIShow, show);
}

void GameLosePanelCtrl::onShowRectADS(const std::string&, TLEventArgs) {
    showRectAds();
}

// Adoption has to be finished when this handler returns: GameUIChildView::Show checks for a parent
// right after the event and otherwise falls back to the base view's Show.
void GameLosePanelCtrl::onAddChild(const std::string&, TLEventArgs args) {
    GameLosePanel* panel = View();
    auto* child = args.empty() ? nullptr : dynamic_cast<TLUIBaseView*>(args[0].AsObject().Get());
    if (!panel || !child) return;
    // Attached before the index is computed, so the count includes the child: two earlier children
    // make three, and the last index is 2.
    child->transform().SetParent(&panel->transform(), false);
    // Last, so that it draws above the panel's own content.
    child->gameObject().SetSiblingIndex(static_cast<int>(panel->gameObject().Children().size()) - 1);
}
