#pragma once

#include <array>

namespace engine {

enum class KeyCode { Escape, Return, UpArrow, DownArrow, LeftArrow, RightArrow, Count };

// The frame's input as the game reads it. Sources (the window, an input script) feed it
// before the frame's input step; "went down this frame" holds for exactly one frame.
class Input {
public:
    static bool GetKey(KeyCode key) { return Slot(key).held; }
    static bool GetKeyDown(KeyCode key) { return Slot(key).downFrame == frame_; }
    static bool GetKeyUp(KeyCode key) { return Slot(key).upFrame == frame_; }

    // Source side: report a change; it becomes visible from the next BeginFrame on.
    static void QueueKey(KeyCode key, bool down);
    // Frame step 2: makes the queued changes the frame's input.
    static void BeginFrame();
    static void Reset();

private:
    struct KeyState {
        bool held = false;
        bool queuedDown = false, queuedUp = false;
        long long downFrame = -1, upFrame = -1;
    };
    using KeyStates = std::array<KeyState, static_cast<std::size_t>(KeyCode::Count)>;
    static KeyStates& Keys();
    static KeyState& Slot(KeyCode key) { return Keys()[static_cast<std::size_t>(key)]; }
    static inline long long frame_ = 0;
};

} // namespace engine
