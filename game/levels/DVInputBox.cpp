/*
 * Connects a tap on a keypad key to the keypad's code. Start finds the controller on the parent
 * and subscribes to the key's own click listener; a tap then passes through onClick, which picks
 * the controller call by key code, and OnDestroy unsubscribes.
 */
#include "game/levels/DVInputBox.h"

#include "game/levels/DVPasswordCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeBuilder.h"

namespace {

using ClickHandler = TLEventTriggerListener::VoidDelegate1;

} // namespace

void DVInputBox::Start() {
    engine::GameObject* keypad = gameObject().Parent();
    m_ctrl = engine::Ref<DVPasswordCtrl>(keypad ? keypad->GetComponent<DVPasswordCtrl>() : nullptr);
    if (!m_ctrl)
        engine::Log::Warning("DVInputBox '" + gameObject().Path() +
                             "': its parent has no DVPasswordCtrl; the key types nowhere");
    m_listener = engine::Ref<TLEventTriggerListener>(&TLEventTriggerListener::Get(gameObject()));
    m_listener->OnClick.Add(ClickHandler::Bind<&DVInputBox::onClick>(this));
}

void DVInputBox::OnDestroy() {
    // The delegate is built anew, so it must name the same method and object as the one added in
    // Start.
    if (TLEventTriggerListener* listener = m_listener.Get())
        listener->OnClick.Remove(ClickHandler::Bind<&DVInputBox::onClick>(this));
}

void DVInputBox::onClick(engine::GameObject&, engine::PointerEventData&) {
    DVPasswordCtrl* ctrl = m_ctrl.Get();
    // A key without a controller still listens, but its taps end here.
    if (!ctrl) return;
    switch (m_keycode) {
    case DVKeyCode::Backspace:
        ctrl->BackspaceWord();
        break;
    case DVKeyCode::String:
        ctrl->AddWord(m_keyvalue);
        break;
    case DVKeyCode::Clear:
        break;
    }
}

void DVInputBox::Register() {
    engine::TypeBuilder<DVInputBox>("DVInputBox")
        .Field("m_keycode", &DVInputBox::m_keycode)
        .Field("m_keyvalue", &DVInputBox::m_keyvalue);
}
