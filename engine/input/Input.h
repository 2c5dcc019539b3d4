#pragma once

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

enum class KeyCode { Escape, Return, UpArrow, DownArrow, LeftArrow, RightArrow, Count };
enum class MouseButton { Left, Right, Middle, Count };

// The frame's input as the game reads it. Sources (the window, an input script) queue changes
// at any time; BeginFrame (frame step 2) turns the queue into the frame's state.
//
// Each finger, key and mouse button shows at most one edge (press or release) per frame: when
// a press and its release both arrive between two frames, the press is seen in one frame and
// the release in the next, so a quick tap is never lost. What follows a deferred edge on the
// same finger (or on the mouse) waits with it, so every edge is seen where it happened.
//
// Positions are screen pixels, origin at the bottom-left corner, y up.
class Input {
public:
    static constexpr int kMaxTouches = 10;

    // ---- keys
    static bool GetKey(KeyCode key) { return Key(key).held; }
    static bool GetKeyDown(KeyCode key) { return Key(key).downFrame == frame_; }
    static bool GetKeyUp(KeyCode key) { return Key(key).upFrame == frame_; }

    // ---- named navigation: "Horizontal", "Vertical" (arrow keys), "Submit" (Enter), "Cancel" (Escape)
    // Unknown names read as 0 / false.
    static float GetAxisRaw(std::string_view axis);
    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);

    // ---- touches, in the order the fingers came down
    static int TouchCount() { return touchCount_; }
    // Index from 0 to TouchCount() - 1; out of range gives a default touch.
    static Touch GetTouch(int index);
    static bool TouchSupported() { return touchSupported_; }
    static void SetTouchSupported(bool supported) { touchSupported_ = supported; }
    // Off: only one finger at a time is reported; presses of further fingers are dropped.
    static bool MultiTouchEnabled() { return multiTouchEnabled_; }
    static void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

    // ---- mouse
    static bool MousePresent() { return mousePresent_; }
    static void SetMousePresent(bool present) { mousePresent_ = present; }
    static Vec2 MousePosition() { return mousePosition_; }
    static Vec2 MouseScrollDelta() { return scrollDelta_; }
    static bool GetMouseButton(MouseButton button) { return Mouse(button).held; }
    static bool GetMouseButtonDown(MouseButton button) { return Mouse(button).downFrame == frame_; }
    static bool GetMouseButtonUp(MouseButton button) { return Mouse(button).upFrame == frame_; }

    // ---- source side: changes become visible from the next BeginFrame on
    static void QueueKey(KeyCode key, bool down);
    // Scripted and device fingers; a press of a finger already down, or a move or release of
    // a finger that is not down, is ignored.
    static void PressFinger(int fingerId, Vec2 position, TouchType type = TouchType::Direct);
    static void MoveFinger(int fingerId, Vec2 position);
    static void ReleaseFinger(int fingerId, Vec2 position);
    static void CancelFinger(int fingerId);
    static void QueueMouseMove(Vec2 position);
    static void QueueMouseButton(MouseButton button, bool down);
    static void QueueScroll(Vec2 delta);

    // Frame step 2: makes the queued changes the frame's input.
    static void BeginFrame();
    // Back to no input, default flags and an empty queue (a new run, a test).
    static void Reset();

private:
    struct ButtonState {
        bool held = false;
        long long downFrame = -1, upFrame = -1;
    };
    enum class EventKind {
        FingerPress,
        FingerMove,
        FingerRelease,
        FingerCancel,
        Key,
        MouseMove,
        MouseButton
    };
    struct Event {
        EventKind kind;
        int id; // finger id, key or mouse button
        bool down;
        TouchType type;
        Vec2 position;
    };
    using KeyStates = std::array<ButtonState, static_cast<std::size_t>(KeyCode::Count)>;
    using MouseStates = std::array<ButtonState, static_cast<std::size_t>(MouseButton::Count)>;

    static ButtonState& Key(KeyCode key) { return keys_[static_cast<std::size_t>(key)]; }
    static ButtonState& Mouse(MouseButton b) { return mouse_[static_cast<std::size_t>(b)]; }
    static void Enqueue(const Event& event);
    static void RetireEndedTouches();
    // Applies one event; false when it must wait for the next frame.
    static bool Apply(const Event& event);
    static bool ApplyFinger(const Event& event);
    static bool ApplyMouse(const Event& event);
    static void ApplyButton(ButtonState& state, bool down);
    static Touch* FindTouch(int fingerId);
    static bool FingerHadEdge(int fingerId);
    static void MarkFingerEdge(int fingerId);
    static bool FingerDeferred(int fingerId);
    static void MarkFingerDeferred(int fingerId);

    static KeyStates keys_;
    static MouseStates mouse_;
    static inline std::array<Touch, kMaxTouches> touches_{};
    static inline int touchCount_ = 0;
    // Per-frame bookkeeping of the queue walk: fingers that already showed an edge, or whose
    // events wait for the next frame.
    static inline std::array<int, kMaxTouches * 2> edgeFingers_{};
    static inline int edgeFingerCount_ = 0;
    static inline std::array<int, kMaxTouches * 2> deferredFingers_{};
    static inline int deferredFingerCount_ = 0;
    static inline bool mouseHadEdge_ = false;
    static inline bool mouseDeferred_ = false;
    static inline unsigned deferredKeys_ = 0;
    static inline std::vector<Event> queue_{};
    static inline Vec2 mousePosition_{};
    static inline Vec2 pendingScroll_{};
    static inline Vec2 scrollDelta_{};
    static inline bool touchSupported_ = true;
    static inline bool multiTouchEnabled_ = true;
    static inline bool mousePresent_ = true;
    static inline long long frame_ = 0;
};

} // namespace engine
