/*
 * Deactivates the owning object from Start; there are no fields to set up.
 */
#include "game/actions/HideGameObjectScript.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

void HideGameObjectScript::Start() {
    gameObject().SetActive(false);
}

void HideGameObjectScript::Register() {
    engine::TypeBuilder<HideGameObjectScript>("HideGameObjectScript");
}
