#pragma once

#include "game/levels/DVKeyCode.h"

#include "framework/ui/TLEventTriggerListener.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class DVPasswordCtrl;

// One key of a keypad, a child of the keypad's object: a tap types its value or rubs out the
// last character of the keypad's code.
class DVInputBox : public engine::Component {
public:
    DVKeyCode m_keycode = DVKeyCode::String;
    std::string m_keyvalue;
    engine::Ref<TLEventTriggerListener> m_listener;
    engine::Ref<DVPasswordCtrl> m_ctrl;

    void Start() override;
    void OnDestroy() override;
    void onClick(engine::GameObject& go, engine::PointerEventData& eventData);

    static void Register();
};
