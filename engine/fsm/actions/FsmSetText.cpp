/*
 * Hands a string to the text hook on entry and again on each update until the action finishes.
 */
#include "engine/fsm/actions/FsmSetText.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmTextHook.h"

namespace engine {

void FsmSetText::OnEnter() {
    // Apply runs first because a failure clears everyFrame, so the test below then finishes the
    // action.
    Apply();
    if (!everyFrame.Value()) Finish();
}

void FsmSetText::OnUpdate() {
    Apply();
}

void FsmSetText::Apply() {
    GameObject* object = Resolve(gameObject);
    if (!object) return;
    FsmTextHook* hook = FsmTextHook::Current();
    if (!hook || !hook->SetText(*object, text.Value())) {
        Warning("'" + object->Path() + "' shows no text");
        everyFrame.Set(false); // one warning, not one a frame
    }
}

} // namespace engine
