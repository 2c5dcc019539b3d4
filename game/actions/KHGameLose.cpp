/*
 * Ends the level as lost through KHGameOutcome, handing on the sprite for the panel, then finishes
 * the action.
 */
#include "game/actions/KHGameLose.h"

#include "game/actions/KHGameOutcome.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHGameLose::OnEnter() {
    Run(sprite.Value());
    Finish();
}

void KHGameLose::Run(const engine::Ref<engine::Object>& sprite) {
    KHGameOutcome::End(false, sprite);
}

void KHGameLose::Register() {
    engine::FsmActionBuilder<KHGameLose>("KHGameLose").Param("sprite", &KHGameLose::sprite);
}
