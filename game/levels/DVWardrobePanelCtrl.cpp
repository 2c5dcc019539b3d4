/*
 * Drives the wardrobe view. At creation the button and the dropdown are wired to their handlers;
 * at each showing the choice is reset and the sound played. From then on the dropdown's event
 * switches tabs, and OK sends UIHide for this panel.
 */
#include "game/levels/DVWardrobePanelCtrl.h"

#include "game/core/KHUIConfig.h"

#include "framework/audio/TLAudioManager.h"

#include <array>

void DVWardrobePanelCtrl::created() {
    TLUICtrlTemplate::created();
    DVWardrobePanel* view = View();
    if (!view) return;
    if (engine::Button* ok = view->okBtn.Get())
        ok->onClick.AddListener(engine::Delegate<void()>::Bind<&DVWardrobePanelCtrl::onClickOkBtn>(this));
    if (engine::Dropdown* choice = view->dropdown.Get())
        choice->onValueChanged.AddListener(
            engine::Delegate<void(std::int32_t)>::Bind<&DVWardrobePanelCtrl::onValueChange>(this));
}

void DVWardrobePanelCtrl::showed() {
    TLUICtrlTemplate::showed();
    DVWardrobePanel* view = View();
    if (!view) return;
    if (engine::Dropdown* choice = view->dropdown.Get()) {
        // The caption must name the tab that shows: the dropdown goes back to its first option too.
        choice->SetValueWithoutNotify(0);
        // The silent set above raises no event, so this one makes onValueChange show tab 0, even
        // if the value was 0 already.
        choice->onValueChanged.Invoke(0);
    }
    if (view->audioClip && TLAudioManager::SP) TLAudioManager::SP->PlaySound(view->audioClip, false);
}

void DVWardrobePanelCtrl::onValueChange(std::int32_t value) {
    if (DVWardrobePanel* view = View())
        if (DVWDropsPanel* tabs = view->panel.Get()) tabs->ChangeDisplayPanel(value);
}

// Nothing is hidden here directly: the event bus carries the request, and without one the tap has
// no effect.
void DVWardrobePanelCtrl::onClickOkBtn() {
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> args{engine::Variant(KHUIConfig::WardrobePanel)};
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIHide, args);
}
