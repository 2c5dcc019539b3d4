/*
 * Applies Ban once on entry and finishes; there is no OnExit here, so leaving the state does not
 * undo the setting.
 */
#include "game/actions/KHTouchBan.h"

#include "game/actions/KHActionSupport.h"
#include "game/core/KHEvent.h"

#include "framework/core/TLDirector.h"
#include "framework/input/TLInputModule.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHTouchBan::OnEnter() {
    const bool ban = Ban.Value();
    if (IsGlobal.Value()) {
        if (TLInputModule* input = TLDirector::SP ? TLDirector::SP->InputModule() : nullptr)
            input->SetBan(ban);
    } else {
        KHActionSupport::SetSceneRaycasterEnabled(!ban);
        // The event carries the opposite of Ban: with Ban true it sends false, matching the
        // raycaster's enabled flag.
        KHActionSupport::Raise(KHEvent::GameTouchBan, {engine::Variant(!ban)});
    }
    Finish();
}

void KHTouchBan::Register() {
    engine::FsmActionBuilder<KHTouchBan>("KHTouchBan")
        .Param("IsGlobal", &KHTouchBan::IsGlobal)
        .Param("Ban", &KHTouchBan::Ban);
}
