/*
 * Connects the settings view's controls to the stored user data, the audio and the panel events.
 * Listeners are added in created; showed then loads the stored state into the controls each time
 * the panel appears. Slider changes reach the audio and KHUserDataManager at once, while
 * m_soundDirty holds back the save until the panel is hidden or destroyed. Other panels are opened
 * and closed by raising UI events with a panel ID, not by direct calls.
 */
#include "game/panels/SetUpPanelCtrl.h"

#include "game/core/KHExecuteTag.h"
#include "game/core/KHUIConfig.h"
#include "game/core/KHUserDataManager.h"
#include "game/level/HotspotReveal.h"
#include "game/level/LevelBaseCommand.h"
#include "game/level/LevelManager.h"
#include "game/panels/PanelScaleIn.h"

#include "sdk/AdsUtils.h"

#include "framework/audio/TLAudioManager.h"
#include "framework/core/TLDirector.h"
#include "framework/core/TLExecuteMgr.h"

#include <array>

namespace {

// The panel ID travels as the event's single argument; without an event manager the request is
// dropped.
void RaisePanel(const char* tag, std::int32_t uiID) {
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> args{engine::Variant(uiID)};
    TLEventManager::SP->ExecuteEvent(tag, args);
}

// The handler is a template argument, so it is bound at compile time; a button missing from the
// view is skipped.
template <auto Method> void Listen(const engine::Ref<TLButtonScale>& button, SetUpPanelCtrl* ctrl) {
    if (TLButtonScale* b = button.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind<Method>(ctrl));
}

} // namespace

void SetUpPanelCtrl::created() {
    TLUICtrlTemplate::created();
    SetUpPanel* view = View();
    if (!view) return;
    if (engine::Slider* slider = view->SoundSlider.Get())
        slider->onValueChanged.AddListener(
            engine::Delegate<void(float)>::Bind<&SetUpPanelCtrl::onSoundValueChanged>(this));
    Listen<&SetUpPanelCtrl::onClickReplay>(view->ReplayBtn, this);
    Listen<&SetUpPanelCtrl::onClickHome>(view->HomeBtn, this);
    Listen<&SetUpPanelCtrl::onClickHelp>(view->HelpBtn, this);
    Listen<&SetUpPanelCtrl::onClickAnswer>(view->AnswerBtn, this);
    Listen<&SetUpPanelCtrl::onClickReveal>(view->RevealBtn, this);
    if (engine::Button* rate = view->RateBtn.Get())
        rate->onClick.AddListener(engine::Delegate<void()>::Bind<&SetUpPanelCtrl::onClickRate>(this));
}

void SetUpPanelCtrl::showed() {
    TLUICtrlTemplate::showed();
    // Cleared before the slider is set below, because a differing value runs onSoundValueChanged,
    // which marks the volume dirty again.
    m_soundDirty = false;
    SetUpPanel* view = View();
    if (!view) return;
    const KHUserDataManager& user = KHUserDataManager::SP();
    // Set directly, since an unchanged slider value would not reach the handler that updates the
    // toggle. IsSound holds true when the sound is off, as onSoundValueChanged stores it.
    if (TLButtonToggle* toggle = view->SoundToggle.Get()) toggle->isDisable(user.IsSound());
    // Like a drag: a different value runs onSoundValueChanged, the same one nothing.
    if (engine::Slider* slider = view->SoundSlider.Get())
        slider->SetValue(static_cast<float>(user.SoundVolume()) / 100.0f);
    showRevealMark();
    PanelScaleIn::Play(view->Box.Get());
}

void SetUpPanelCtrl::hided() {
    TLUICtrlTemplate::hided();
    if (m_soundDirty) updateUserData();
}

// Covers a panel destroyed without being hidden first, so that a changed volume is still saved.
void SetUpPanelCtrl::destoryed() {
    TLUICtrlTemplate::destoryed();
    if (m_soundDirty) updateUserData();
}

// The new values are already in KHUserDataManager; this only runs the handler registered under the
// save tag.
void SetUpPanelCtrl::updateUserData() {
    TLExecuteMgr::SP().ExecuteHandler(KHExecuteTag::SaveUserData);
}

void SetUpPanelCtrl::onSoundValueChanged(float num) {
    m_soundDirty = true;
    // The cast drops the fraction: 0.756 becomes 75, and 0.009 becomes 0, which counts as off
    // below.
    m_volume = static_cast<std::int32_t>(num * 100.0f);
    if (TLAudioManager::SP) TLAudioManager::SP->SetMusicVolume(m_volume);
    const bool off = m_volume < 1;
    if (SetUpPanel* view = View())
        if (TLButtonToggle* toggle = view->SoundToggle.Get()) toggle->isDisable(off);
    KHUserDataManager& user = KHUserDataManager::SP();
    user.SetSoundVolume(m_volume);
    user.SetIsSound(off);
}

void SetUpPanelCtrl::showRevealMark() {
    if (SetUpPanel* view = View())
        if (engine::GameObject* mark = view->RevealMark.Get()) mark->SetActive(HotspotReveal::Enabled());
}

void SetUpPanelCtrl::onClickReveal() {
    HotspotReveal::SetEnabled(!HotspotReveal::Enabled());
    showRevealMark();
}

// Does nothing while the level manager has no command, that is, no level to reset.
void SetUpPanelCtrl::onClickReplay() {
    if (LevelBaseCommand* command = LevelManager::SP().Command()) command->ResetLevel();
}

void SetUpPanelCtrl::onClickHome() {
    if (TLDirector::SP) TLDirector::SP->LoadScene(TitleScene);
}

void SetUpPanelCtrl::onClickHelp() {
    RaisePanel(TLUIEvent::UIShow, KHUIConfig::GuidePanel);
}

void SetUpPanelCtrl::onClickAnswer() {
    // The callback captures this, so the controller has to exist until the video reports back.
    AdsUtils::SP().ShowRewardedVideo(
        [this](const std::string& tag, TLEventArgs args) { onAnswerVideo(tag, args); });
}

// Whatever the video's result: the hint panel opens and the settings make way for it.
void SetUpPanelCtrl::onAnswerVideo(const std::string&, TLEventArgs) {
    RaisePanel(TLUIEvent::UIShow, KHUIConfig::TipPanel);
    RaisePanel(TLUIEvent::UIHide, KHUIConfig::SetUpPanel);
}
