/*
 * Drives the HUD from bus events and button clicks. Arrow visibility has two independent layers:
 * the stage-button mode picks which arrows are active, while the bits in m_VisbleTag decide
 * whether the box around them is. A stage click hides the box and raises ChangeStage, and the box
 * comes back only once events have cleared every bit. The hint button goes through a rewarded
 * video before the hint panel opens, and the other panels attach themselves below the HUD through
 * an event.
 */
#include "game/panels/GameUICtrl.h"

#include "game/core/DVInstance.h"
#include "game/core/KHEvent.h"
#include "game/core/KHUIConfig.h"
#include "game/core/KHUserDataManager.h"
#include "game/core/RaiseEvent.h"
#include "game/level/LevelManager.h"

#include "sdk/AdsUtils.h"

#include "framework/core/KHHelpUtils.h"
#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {

using Click = engine::Delegate<void()>;

// The arrows each stage-button mode shows.
struct ArrowsShown {
    bool previous, next;
};

// Mode 0 offers only next, 1 both and 2 only previous. Any other value hides both, including the
// -1 that onUpdateStageBtn passes when the event carries no argument.
ArrowsShown ArrowsFor(std::int32_t mode) {
    switch (mode) {
    case 0:
        return {false, true};
    case 1:
        return {true, true};
    case 2:
        return {true, false};
    default:
        return {false, false};
    }
}

void SetActive(const engine::Ref<TLButtonScale>& button, bool active) {
    if (TLButtonScale* b = button.Get()) b->gameObject().SetActive(active);
}

void SetEnabled(const engine::Ref<TLButtonScale>& button, bool enabled) {
    if (TLButtonScale* b = button.Get()) b->SetEnabled(enabled);
}

// Returns an empty string when no level is current; updateTipBtn() stops on that, and the
// comparisons in the stage clicks simply fail.
std::string CurrentLevelID() {
    const auto level = LevelManager::SP().CurLevelVo();
    return level ? level->ID : std::string();
}

} // namespace

void GameUICtrl::created() {
    GameUI& view = *m_view.Get();
    // Cleared before subscribing, so that a hide event arriving later is not wiped out.
    m_VisbleTag = 0;
    warnMissingFields(view);
    subscribe();
    // ItemDragLayer is shared through KHHelpUtils rather than owned here. A view whose transform
    // is no RectTransform leaves it empty, and destoryed() resets it so that it does not outlive
    // this HUD.
    KHHelpUtils::ItemDragLayer =
        engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&view.transform()));
    addButtonListeners(view);
    // The level may already have its hint or answer unlocked when the HUD appears, so the look is
    // set now rather than at the next event.
    updateTipBtn();
}

void GameUICtrl::destoryed() {
    KHHelpUtils::ItemDragLayer.Reset();
    if (TLEventManager::SP) TLEventManager::SP->RemoveAllEvent(this);
}

// A missing reference is reported but does not stop the HUD: the code that uses these fields
// checks them first, so only the part concerned goes quiet.
void GameUICtrl::warnMissingFields(const GameUI& view) const {
    const std::pair<const char*, bool> fields[] = {
        {"TipBtn", static_cast<bool>(view.TipBtn)},
        {"MenuBtn", static_cast<bool>(view.MenuBtn)},
        {"StageBtnBox", static_cast<bool>(view.StageBtnBox)},
        {"PreStageBtn", static_cast<bool>(view.PreStageBtn)},
        {"NextStageBtn", static_cast<bool>(view.NextStageBtn)},
        {"TipLight", static_cast<bool>(view.TipLight)},
    };
    for (const auto& [name, present] : fields)
        if (!present)
            engine::Log::Warning(m_uivo.Url + ": the HUD's view has no '" + name +
                                 "'; that part of the HUD is off");
}

void GameUICtrl::subscribe() {
    TLEventManager* bus = TLEventManager::SP;
    if (!bus) return;
    // Wraps a member function in the callable the bus expects. The lambda captures this, which is
    // why each subscription also names this as its owner: RemoveAllEvent(this) in destoryed() then
    // drops them together.
    auto bind = [this](void (GameUICtrl::*handler)(const std::string&, TLEventArgs)) {
        return [this, handler](const std::string& tag, TLEventArgs args) { (this->*handler)(tag, args); };
    };
    bus->AddEvent(KHEvent::KHUI_GameUI_UpdateStageBtn, bind(&GameUICtrl::onUpdateStageBtn), this);
    bus->AddEvent(KHEvent::KHUI_GameUI_UpdateTipBtn, bind(&GameUICtrl::onUpdateTipBtn), this);
    bus->AddEvent(KHEvent::KHUI_GameUI_VisbleStageBtnBox, bind(&GameUICtrl::onVisbleStageBtnBox), this);
    bus->AddEvent(KHEvent::KHUI_GameUI_AddChild, bind(&GameUICtrl::onAddChild), this);
    bus->AddEvent(KHEvent::GameTouchBan, bind(&GameUICtrl::onGameTouchBan), this);
}

void GameUICtrl::addButtonListeners(GameUI& view) {
    if (TLButtonScale* b = view.PreStageBtn.Get())
        b->onClick.AddListener(Click::Bind<&GameUICtrl::onClickPreStage>(this));
    if (TLButtonScale* b = view.NextStageBtn.Get())
        b->onClick.AddListener(Click::Bind<&GameUICtrl::onClickNextStage>(this));
    if (TLButtonScale* b = view.TipBtn.Get())
        b->onClick.AddListener(Click::Bind<&GameUICtrl::onClickTipBtn>(this));
    if (TLButtonScale* b = view.MenuBtn.Get())
        b->onClick.AddListener(Click::Bind<&GameUICtrl::onClickMenuBtn>(this));
}

void GameUICtrl::onUpdateStageBtn(const std::string& /*tag*/, TLEventArgs args) {
    GameUI* view = m_view.Get();
    if (!view) return;
    const ArrowsShown shown = ArrowsFor(args.empty() ? -1 : args[0].AsInt(-1));
    SetActive(view->PreStageBtn, shown.previous);
    SetActive(view->NextStageBtn, shown.next);
}

void GameUICtrl::onUpdateTipBtn(const std::string& /*tag*/, TLEventArgs /*args*/) {
    updateTipBtn();
}

void GameUICtrl::onVisbleStageBtnBox(const std::string& tag, TLEventArgs args) {
    // Both kinds are checked up front, because a wrong mask would set or clear the wrong bits and
    // could leave the box hidden.
    if (args.size() < 2 || args[0].GetKind() != engine::Variant::Kind::Bool ||
        args[1].GetKind() != engine::Variant::Kind::Int) {
        engine::Log::Warning("GameUICtrl: \"" + tag + "\" needs (bool visible, int mask); ignored");
        return;
    }
    setStageBoxVisible(args[0].AsBool(), args[1].AsInt());
}

// Each bit is one reason to hide the box. Hiding with masks 1 and 2 gives 3; showing with 1 leaves
// 2, so the box stays hidden until 2 is cleared as well. Hiding twice for the same reason sets its
// bit once, so a single show undoes both.
void GameUICtrl::setStageBoxVisible(bool visible, std::int32_t mask) {
    if (visible)
        m_VisbleTag &= ~mask;
    else
        m_VisbleTag |= mask;
    if (GameUI* view = m_view.Get(); view && view->StageBtnBox)
        view->StageBtnBox->SetActive(m_VisbleTag == 0);
}

// Runs while GameUIChildView::Show is still raising the event; that method looks for a parent
// immediately afterwards, so the child must be attached before this returns.
void GameUICtrl::onAddChild(const std::string& /*tag*/, TLEventArgs args) {
    GameUI* view = m_view.Get();
    auto* child = args.empty() ? nullptr : dynamic_cast<TLUIBaseView*>(args[0].AsObject().Get());
    if (!view || !child) return;
    // Last child: drawn above everything the HUD already holds.
    child->transform().SetParent(&view->transform(), false);
    child->transform().SetAsLastSibling();
}

void GameUICtrl::onGameTouchBan(const std::string& /*tag*/, TLEventArgs args) {
    GameUI* view = m_view.Get();
    if (!view || args.empty()) return;
    // Despite the event's name, true means that touches are allowed. Only the arrows' enabled
    // state changes here; their visibility stays with the stage mode and the mask.
    const bool allowed = args[0].AsBool(true);
    SetEnabled(view->PreStageBtn, allowed);
    SetEnabled(view->NextStageBtn, allowed);
}

void GameUICtrl::updateTipBtn() {
    GameUI* view = m_view.Get();
    // The lit sprite is needed as much as the button: without it the assignment below would
    // replace the button's picture with an empty one.
    if (!view || !view->TipBtn || !view->TipLight) return;
    const std::string levelID = CurrentLevelID();
    if (levelID.empty()) return;
    const auto progress = KHUserDataManager::SP().GetLevelData(levelID);
    // Lights the button when either the hint or the answer is unlocked. The other cases return
    // without touching the sprite, so this method never turns a lit button back.
    if (!progress || !(progress->IsAnswer || progress->IsTip)) return;
    engine::Image* image = view->TipBtn->image();
    // Falls back to an Image on the button's own object when the button names none.
    if (!image) image = view->TipBtn->gameObject().GetComponent<engine::Image>();
    if (image) image->sprite = view->TipLight;
}

void GameUICtrl::onClickNextStage() {
    // The switch bit is set before ChangeStage is raised, so a listener that clears it during the
    // event has the last word. Set afterwards, it could hide the box again with nobody left to
    // show it.
    setStageBoxVisible(false, KHHelpUtils::StageVisbleBox_Switch_Mask);
    RaiseEvent(KHEvent::ChangeStage, 1);
    const std::string levelID = CurrentLevelID();
    DVInstance& flags = DVInstance::SP();
    if (levelID == "s24" && flags.IsL24Bool && !flags.L24Guide) flags.L24Guide = true;
    // On these two levels the pair of flags tells which way the player went: next leaves S1 true
    // and S2 false, previous the reverse. Both clicks write both flags, so the two are never left
    // equal by a click.
    if (levelID == "s45" || levelID == "s48") {
        flags.IsL45S2Bool = false;
        flags.IsL45S1Bool = true;
    }
}

void GameUICtrl::onClickPreStage() {
    // Same order as in onClickNextStage(): hide first, then raise the event, here with -1 for one
    // stage back.
    setStageBoxVisible(false, KHHelpUtils::StageVisbleBox_Switch_Mask);
    RaiseEvent(KHEvent::ChangeStage, -1);
    const std::string levelID = CurrentLevelID();
    if (levelID == "s45" || levelID == "s48") {
        DVInstance& flags = DVInstance::SP();
        flags.IsL45S2Bool = true;
        flags.IsL45S1Bool = false;
    }
}

void GameUICtrl::onClickTipBtn() {
    // The handler captures this and is kept as a member, so every video request passes the same
    // callable.
    if (!m_tipVideoHandler)
        m_tipVideoHandler = [this](const std::string& tag, TLEventArgs args) { onTipVideoOver(tag, args); };
    AdsUtils::SP().ShowRewardedVideo(m_tipVideoHandler);
}

void GameUICtrl::onTipVideoOver(const std::string& /*tag*/, TLEventArgs args) {
    // The hint panel opens only on a true first argument; an empty or false result leaves the HUD
    // as it was.
    if (!args.empty() && args[0].AsBool()) RaiseEvent(TLUIEvent::UIShow, KHUIConfig::TipPanel);
}

void GameUICtrl::onClickMenuBtn() {
    RaiseEvent(TLUIEvent::UIShow, KHUIConfig::SetUpPanel);
}
