/*
 * Gathers the registration of the level scripts' types in one function that calls each type's own
 * static Register once. Each call describes its own type to the engine, such as KHAnimatorPlay
 * with its parameters or KHInitState with none.
 */
#include "game/actions/ActionTypes.h"

#include "game/actions/DVAddItem.h"
#include "game/actions/HideGameObjectScript.h"
#include "game/actions/KHAnimatorEventToState.h"
#include "game/actions/KHAnimatorPlay.h"
#include "game/actions/KHAnimatorStop.h"
#include "game/actions/KHAnimatorStopStart.h"
#include "game/actions/KHAudioIDPlay.h"
#include "game/actions/KHAudioIDStop.h"
#include "game/actions/KHAudioPlay.h"
#include "game/actions/KHAudioStop.h"
#include "game/actions/KHCameraVisbleStageBox.h"
#include "game/actions/KHClickEvent.h"
#include "game/actions/KHDeleteBagItem.h"
#include "game/actions/KHDestroySelf.h"
#include "game/actions/KHFsmChangeState.h"
#include "game/actions/KHFsmController.h"
#include "game/actions/KHGameLose.h"
#include "game/actions/KHGameWin.h"
#include "game/actions/KHInitState.h"
#include "game/actions/KHItemDrop.h"
#include "game/actions/KHMachineBroadcastEvent.h"
#include "game/actions/KHPickUpItem.h"
#include "game/actions/KHSetStage.h"
#include "game/actions/KHTouchBan.h"
#include "game/actions/KHVector2Distance.h"
#include "game/actions/ShceduleTime.h"
#include "game/actions/TLAnimatorCtrl.h"
#include "game/actions/UboAnimDynamicSpeed.h"
#include "game/actions/UboChangeBGM.h"
#include "game/actions/UboHideGameUI.h"

// A type is covered here only when both its include and its call are listed, so a new action needs
// the two together. Classes made of static helpers alone, such as KHActionSupport,
// KHAnimatorFreeze and KHGameOutcome, have no Register and do not appear.
void RegisterActionTypes() {
    KHPickUpItem::Register();
    DVAddItem::Register();
    KHDeleteBagItem::Register();
    KHItemDrop::Register();
    KHClickEvent::Register();
    KHSetStage::Register();
    KHTouchBan::Register();
    KHCameraVisbleStageBox::Register();
    KHGameWin::Register();
    KHGameLose::Register();
    KHInitState::Register();

    KHAnimatorPlay::Register();
    KHAnimatorStop::Register();
    KHAnimatorStopStart::Register();
    UboAnimDynamicSpeed::Register();
    KHAnimatorEventToState::Register();
    KHAudioIDPlay::Register();
    KHAudioPlay::Register();
    KHAudioIDStop::Register();
    KHAudioStop::Register();
    UboChangeBGM::Register();
    KHFsmChangeState::Register();
    KHVector2Distance::Register();
    KHDestroySelf::Register();
    UboHideGameUI::Register();

    ShceduleTime::Register();
    KHMachineBroadcastEvent::Register();
    HideGameObjectScript::Register();
    // Like HideGameObjectScript above, this is a component and not an action, so its Register goes
    // through TypeBuilder instead of FsmActionBuilder.
    KHFsmController::Register();
    TLAnimatorCtrl::Register();
}
