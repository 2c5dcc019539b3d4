/*
 * Raises the UI hide event with the game UI's identifier when IsHide is set, and finishes on entry
 * in either case.
 */
#include "game/actions/UboHideGameUI.h"

#include "game/actions/KHActionSupport.h"
#include "game/core/KHUIConfig.h"

#include "framework/ui/TLUIEvent.h"

#include "engine/fsm/FsmActionBuilder.h"

void UboHideGameUI::OnEnter() {
    if (IsHide.Value()) KHActionSupport::Raise(TLUIEvent::UIHide, {engine::Variant(KHUIConfig::GameUI)});
    Finish();
}

void UboHideGameUI::Register() {
    engine::FsmActionBuilder<UboHideGameUI>("UboHideGameUI").Param("IsHide", &UboHideGameUI::IsHide);
}
