#include "engine/input/Input.h"

namespace engine {

Input::KeyStates& Input::Keys() {
    static KeyStates keys{};
    return keys;
}

void Input::QueueKey(KeyCode key, bool down) {
    KeyState& s = Slot(key);
    if (down) {
        s.queuedDown = true;
    } else {
        s.queuedUp = true;
    }
}

void Input::BeginFrame() {
    ++frame_;
    for (KeyState& s : Keys()) {
        if (s.queuedDown) {
            s.downFrame = frame_;
            s.held = true;
        }
        if (s.queuedUp) {
            s.upFrame = frame_;
            s.held = false;
        }
        s.queuedDown = s.queuedUp = false;
    }
}

void Input::Reset() {
    Keys() = {};
    frame_ = 0;
}

} // namespace engine
