/*
 * Raises the HUD event with the wanted visibility and finishes.
 */
#include "game/actions/KHCameraVisbleStageBox.h"

#include "game/actions/KHActionSupport.h"
#include "game/core/KHEvent.h"

#include "framework/core/KHHelpUtils.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHCameraVisbleStageBox::OnEnter() {
    // The mask names the reason being set or lifted, so reasons given by others keep the arrows
    // hidden.
    KHActionSupport::Raise(
        KHEvent::KHUI_GameUI_VisbleStageBtnBox,
        {engine::Variant(Visble.Value()), engine::Variant(KHHelpUtils::StageVisbleBox_Camera_Mask)});
    Finish();
}

void KHCameraVisbleStageBox::Register() {
    engine::FsmActionBuilder<KHCameraVisbleStageBox>("KHCameraVisbleStageBox")
        .Param("Visble", &KHCameraVisbleStageBox::Visble);
}
