/*
 * Copies an object's shown text into a variable on entry and again on each update until the action
 * finishes.
 */
#include "engine/fsm/actions/FsmGetText.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmTextHook.h"

namespace engine {

void FsmGetText::OnEnter() {
    // Read comes before the test because a failed read clears everyFrame, which lets the action
    // finish at once.
    Read();
    if (!everyFrame.Value()) Finish();
}

void FsmGetText::OnUpdate() {
    Read();
}

void FsmGetText::Read() {
    GameObject* object = Resolve(gameObject);
    if (!object || storeText.IsNone()) return;
    FsmTextHook* hook = FsmTextHook::Current();
    std::string text;
    if (!hook || !hook->GetText(*object, text)) {
        Warning("'" + object->Path() + "' shows no text");
        everyFrame.Set(false);
        return;
    }
    storeText.Set(std::move(text));
}

} // namespace engine
