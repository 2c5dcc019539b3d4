/*
 * Ends the level as won, either from OnEnter or from the static Run, which needs no action
 * instance.
 */
#include "game/actions/KHGameWin.h"

#include "game/actions/KHGameOutcome.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHGameWin::OnEnter() {
    Run(sprite.Value());
    Finish();
}

void KHGameWin::Run(const engine::Ref<engine::Object>& sprite) {
    KHGameOutcome::End(true, sprite);
}

void KHGameWin::Register() {
    engine::FsmActionBuilder<KHGameWin>("KHGameWin").Param("sprite", &KHGameWin::sprite);
}
