/*
 * Passes a sprite to the hook for the resolved object; a missing hook or a refusal warns, and the
 * action finishes regardless.
 */
#include "engine/fsm/actions/FsmSetSprite.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmSpriteHook.h"

namespace engine {

void FsmSetSprite::OnEnter() {
    if (GameObject* object = Resolve(gameObject)) {
        FsmSpriteHook* hook = FsmSpriteHook::Current();
        if (!hook || !hook->SetSprite(*object, sprite.Value()))
            Warning("'" + object->Path() + "' shows no sprite");
    }
    Finish();
}

} // namespace engine
