/*
 * Decides on each showing whether the hint or the answer pages come up, using the current level's
 * saved record. If the record already has its hint flag, showed hands over to the answer panel;
 * otherwise it fills in the hint, resets the answer buttons and sets the flag for next time. The
 * two video callbacks change the record and the view only when the reward was granted. Hint texts
 * and answer pages are both looked up by the level's AnswerID.
 */
#include "game/panels/TipPanelCtrl.h"

#include "game/core/AnswerVoCfgMgr.h"
#include "game/core/KHUIConfig.h"
#include "game/core/KHUserDataManager.h"
#include "game/core/LangText.h"
#include "game/core/TipVoCfgMgr.h"
#include "game/level/LevelManager.h"
#include "game/panels/PanelScaleIn.h"

#include "sdk/AdsUtils.h"

#include "framework/core/KHHelpUtils.h"
#include "framework/ui/TLImageGray.h"

#include "engine/core/GameObject.h"

#include <array>
#include <vector>

namespace {

void RaisePanel(const char* tag, std::int32_t uiID) {
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> args{engine::Variant(uiID)};
    TLEventManager::SP->ExecuteEvent(tag, args);
}

// Only a first argument that reads as true counts as a reward; an empty argument list counts as
// refused.
bool Granted(TLEventArgs args) {
    return !args.empty() && args[0].AsBool();
}

// Gives 0 when there is no current level, so callers need no check of their own.
std::int32_t CurrentAnswerID() {
    const auto level = LevelManager::SP().CurLevelVo();
    return level ? level->AnswerID : 0;
}

// Goes down from the object itself, leaving out inactive children together with everything below
// them. The starting object is not tested for being active.
void CollectActiveGreys(engine::GameObject& object, std::vector<TLImageGray*>& out) {
    object.GetComponents(out);
    for (const auto& child : object.Children())
        if (child->ActiveSelf()) CollectActiveGreys(*child, out);
}

} // namespace

void TipPanelCtrl::SetTables(const TipVoCfgMgr* tips, const AnswerVoCfgMgr* answers) {
    m_tips = tips;
    m_answers = answers;
}

// Falls back to the shared table on each call, so setting the pointer back to null restores it.
const TipVoCfgMgr& TipPanelCtrl::tips() const {
    return m_tips ? *m_tips : TipVoCfgMgr::SP();
}

const AnswerVoCfgMgr& TipPanelCtrl::answers() const {
    return m_answers ? *m_answers : AnswerVoCfgMgr::SP();
}

void TipPanelCtrl::created() {
    TipPanel* view = View();
    if (!view) return;
    auto listen = [](const engine::Ref<TLButtonScale>& button, engine::Delegate<void()> handler) {
        if (TLButtonScale* b = button.Get()) b->onClick.AddListener(handler);
    };
    listen(view->getTipBtn, engine::Delegate<void()>::Bind<&TipPanelCtrl::onClickGetTip>(this));
    listen(view->getAnswerBtn, engine::Delegate<void()>::Bind<&TipPanelCtrl::onClickGetAnswer>(this));
    listen(view->showAnswerBtn, engine::Delegate<void()>::Bind<&TipPanelCtrl::onShowAnswer>(this));
}

void TipPanelCtrl::showed() {
    TLUICtrlTemplate::showed();
    const auto level = LevelManager::SP().CurLevelVo();
    // A level that is not open has no record: its hint shows, but nothing can be recorded.
    const auto record = level ? KHUserDataManager::SP().GetLevelData(level->ID) : std::nullopt;
    // The flag is read before recordTip can set it, so the showing that records a hint still
    // displays that hint.
    if (record && record->IsTip) {
        RaisePanel(TLUIEvent::UIShow, KHUIConfig::AnswerPanel);
        RaisePanel(TLUIEvent::UIHide, KHUIConfig::TipPanel);
    } else {
        updateTip(true, CurrentAnswerID());
        // Puts the buttons back to the state before an unlock: the one that gets the answer
        // visible, the one that shows it hidden.
        updateAnswer(false);
        recordTip();
    }
    if (TipPanel* view = View()) PanelScaleIn::Play(view->box.Get());
}

void TipPanelCtrl::recordTip() {
    const auto level = LevelManager::SP().CurLevelVo();
    // A level without a hint text stays unrecorded, so its next showing comes here again rather
    // than going to the answer pages.
    if (level && !tipText(level->AnswerID).empty()) KHUserDataManager::SP().ChangeLevelDataTip(level->ID);
}

std::string TipPanelCtrl::tipText(std::int32_t answerID) const {
    const auto tip = tips().GetConfig(answerID);
    return tip ? tip->GetLang(KHHelpUtils::SystemLanguage()) : std::string();
}

// A missing group and an empty one both mean that there is nothing to unlock.
bool TipPanelCtrl::hasAnswerPages(std::int32_t answerID) const {
    const auto* pages = answers().GetGroup(answerID);
    return pages && !pages->empty();
}

// The hint box and the button that gets the hint are never switched on together. With isTip false
// the label keeps its old text.
void TipPanelCtrl::updateTip(bool isTip, std::int32_t answerID) {
    TipPanel* view = View();
    if (!view) return;
    if (isTip) {
        if (engine::Text* label = view->tipTxt.Get()) {
            const std::string text = tipText(answerID);
            label->SetText(text.empty() ? LangTextFor(view->m_NoTipText, KHHelpUtils::SystemLanguage())
                                        : text);
        }
    }
    if (engine::GameObject* box = view->tipBox.Get()) box->SetActive(isTip);
    if (TLButtonScale* getTip = view->getTipBtn.Get()) getTip->gameObject().SetActive(!isTip);
    // This looks up the current level's AnswerID itself, so the answerID passed in should belong
    // to that level too.
    banAnswerBtn(isTip);
}

// The answer can be bought only once the hint shows, and only when the level has answer pages.
void TipPanelCtrl::banAnswerBtn(bool isTip) {
    TipPanel* view = View();
    TLButtonScale* button = view ? view->getAnswerBtn.Get() : nullptr;
    if (!button) return;
    // With the hint showing but no pages for the level, usable is false: the button stops reacting
    // and its images turn grey.
    const bool usable = isTip && hasAnswerPages(CurrentAnswerID());
    button->interactable(usable);
    std::vector<TLImageGray*> greys;
    CollectActiveGreys(button->gameObject(), greys);
    for (TLImageGray* grey : greys)
        grey->IsGray(!usable);
}

void TipPanelCtrl::updateAnswer(bool isAnswer) {
    TipPanel* view = View();
    if (!view) return;
    if (TLButtonScale* get = view->getAnswerBtn.Get()) get->gameObject().SetActive(!isAnswer);
    if (TLButtonScale* show = view->showAnswerBtn.Get()) show->gameObject().SetActive(isAnswer);
}

void TipPanelCtrl::onClickGetTip() {
    AdsUtils::SP().ShowRewardedVideo(
        [this](const std::string& tag, TLEventArgs args) { onTipHandle(tag, args); });
}

void TipPanelCtrl::onTipHandle(const std::string&, TLEventArgs args) {
    if (!Granted(args)) return;
    // Recorded before the view changes, so the unlocked hint counts even if the view is gone.
    recordTip();
    updateTip(true, CurrentAnswerID());
}

void TipPanelCtrl::onClickGetAnswer() {
    AdsUtils::SP().ShowRewardedVideo(
        [this](const std::string& tag, TLEventArgs args) { onAnswerHandle(tag, args); });
}

void TipPanelCtrl::onAnswerHandle(const std::string&, TLEventArgs args) {
    if (!Granted(args)) return;
    if (const auto level = LevelManager::SP().CurLevelVo())
        KHUserDataManager::SP().ChangeLevelDataAnswer(level->ID);
    // The buttons are switched first, then the answer panel opens without a second tap.
    updateAnswer(true);
    onShowAnswer();
}

void TipPanelCtrl::onShowAnswer() {
    RaisePanel(TLUIEvent::UIShow, KHUIConfig::AnswerPanel);
    RaisePanel(TLUIEvent::UIHide, KHUIConfig::TipPanel);
}
