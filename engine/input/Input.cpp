/*
 * Turns input changes queued between frames into one steady state per frame. The source-side
 * methods append to queue_, except that scroll is summed; BeginFrame then advances frame_, drops
 * ended touches and offers each event to Apply, which either consumes it or returns false to keep
 * it for the next frame. Key and button edges are stored as frame numbers and compared with
 * frame_, so they expire by themselves when it advances. All state is static and has no lock, so
 * queueing and BeginFrame must not overlap on different threads.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::size_t kQueueCapacity = 256;

bool IsEnd(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
} // namespace

Input::KeyStates Input::keys_{};
Input::MouseStates Input::mouse_{};

float Input::GetAxisRaw(std::string_view axis) {
    // Opposite keys cancel out: with both held the result is 1 - 1 = 0.
    if (axis == "Horizontal")
        return (GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) - (GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f);
    if (axis == "Vertical")
        return (GetKey(KeyCode::UpArrow) ? 1.0f : 0.0f) - (GetKey(KeyCode::DownArrow) ? 1.0f : 0.0f);
    return 0;
}

namespace {
// The keys behind a named button; an unknown name has none.
struct ButtonKeys {
    KeyCode keys[2];
    int count;
};
ButtonKeys KeysOf(std::string_view button) {
    if (button == "Horizontal") return {{KeyCode::LeftArrow, KeyCode::RightArrow}, 2};
    if (button == "Vertical") return {{KeyCode::DownArrow, KeyCode::UpArrow}, 2};
    // The second key only fills the array; a count of 1 stops AnyKey before it.
    if (button == "Submit") return {{KeyCode::Return, KeyCode::Return}, 1};
    if (button == "Cancel") return {{KeyCode::Escape, KeyCode::Escape}, 1};
    return {{KeyCode::Escape, KeyCode::Escape}, 0};
}
template <class Test> bool AnyKey(std::string_view button, Test test) {
    const ButtonKeys b = KeysOf(button);
    for (int i = 0; i < b.count; ++i)
        if (test(b.keys[i])) return true;
    return false;
}
} // namespace

bool Input::GetButton(std::string_view button) {
    return AnyKey(button, GetKey);
}
bool Input::GetButtonDown(std::string_view button) {
    // Each key counts by itself, so pressing Left while Right is held gives a new "Horizontal"
    // down.
    return AnyKey(button, GetKeyDown);
}
bool Input::GetButtonUp(std::string_view button) {
    return AnyKey(button, GetKeyUp);
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount_) return {};
    return touches_[static_cast<std::size_t>(index)];
}

void Input::Enqueue(const Event& event) {
    // Reserves on first use. This is no limit: push_back still grows the queue past it, and no
    // event is dropped.
    if (queue_.capacity() < kQueueCapacity) queue_.reserve(kQueueCapacity);
    queue_.push_back(event);
}

void Input::QueueKey(KeyCode key, bool down) {
    Enqueue({EventKind::Key, static_cast<int>(key), down, TouchType::Direct, {}});
}
void Input::PressFinger(int fingerId, Vec2 position, TouchType type) {
    Enqueue({EventKind::FingerPress, fingerId, true, type, position});
}
void Input::MoveFinger(int fingerId, Vec2 position) {
    Enqueue({EventKind::FingerMove, fingerId, true, TouchType::Direct, position});
}
void Input::ReleaseFinger(int fingerId, Vec2 position) {
    Enqueue({EventKind::FingerRelease, fingerId, false, TouchType::Direct, position});
}
void Input::CancelFinger(int fingerId) {
    Enqueue({EventKind::FingerCancel, fingerId, false, TouchType::Direct, {}});
}
void Input::QueueMouseMove(Vec2 position) {
    Enqueue({EventKind::MouseMove, 0, false, TouchType::Direct, position});
}
void Input::QueueMouseButton(MouseButton button, bool down) {
    Enqueue({EventKind::MouseButton, static_cast<int>(button), down, TouchType::Direct, {}});
}
// Scroll is a sum, not an edge: it never waits.
void Input::QueueScroll(Vec2 delta) {
    pendingScroll_ = pendingScroll_ + delta;
}

Touch* Input::FindTouch(int fingerId) {
    // May find a touch that ended this frame, since those stay in the array until the next
    // BeginFrame.
    for (int i = 0; i < touchCount_; ++i)
        if (touches_[static_cast<std::size_t>(i)].fingerId == fingerId)
            return &touches_[static_cast<std::size_t>(i)];
    return nullptr;
}

namespace {
template <class Array> bool Contains(const Array& a, int count, int value) {
    return std::find(a.begin(), a.begin() + count, value) != a.begin() + count;
}
template <class Array> void Add(Array& a, int& count, int value) {
    if (count < static_cast<int>(a.size()) && !Contains(a, count, value))
        a[static_cast<std::size_t>(count++)] = value;
}
} // namespace

bool Input::FingerHadEdge(int fingerId) {
    return Contains(edgeFingers_, edgeFingerCount_, fingerId);
}
void Input::MarkFingerEdge(int fingerId) {
    Add(edgeFingers_, edgeFingerCount_, fingerId);
}
bool Input::FingerDeferred(int fingerId) {
    return Contains(deferredFingers_, deferredFingerCount_, fingerId);
}
void Input::MarkFingerDeferred(int fingerId) {
    Add(deferredFingers_, deferredFingerCount_, fingerId);
}

// Runs before the frame's events, so an ended touch is visible for exactly one frame. Survivors
// move down in place, which keeps the order the fingers came down, and start with no movement so
// that this frame's moves add up from zero.
void Input::RetireEndedTouches() {
    int kept = 0;
    for (int i = 0; i < touchCount_; ++i) {
        Touch& t = touches_[static_cast<std::size_t>(i)];
        if (IsEnd(t.phase)) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        touches_[static_cast<std::size_t>(kept++)] = t;
    }
    touchCount_ = kept;
}

bool Input::ApplyFinger(const Event& e) {
    // Once one event of a finger waits, its later ones must wait too, or they would overtake it.
    if (FingerDeferred(e.id)) return false;
    const bool edge = e.kind != EventKind::FingerMove;
    // Even a plain move waits after an edge. With press, move and release queued together, the
    // first frame shows Began at the press position and the next one applies the move and then the
    // release.
    if (FingerHadEdge(e.id)) {
        MarkFingerDeferred(e.id);
        return false;
    }
    Touch* touch = FindTouch(e.id);
    if (e.kind == EventKind::FingerPress) {
        if (touch) return true; // already down: a duplicate press means nothing
        // A press over the limit is consumed, not kept, so the finger's later moves and release
        // find no touch and do nothing.
        if (touchCount_ >= kMaxTouches) return true;
        if (!multiTouchEnabled_ && touchCount_ > 0) {
            // touchCount_ still includes touches that ended this frame, so the phases must be
            // checked as well.
            const bool onlyEnded = std::all_of(touches_.begin(), touches_.begin() + touchCount_,
                                               [](const Touch& t) { return IsEnd(t.phase); });
            if (!onlyEnded) return true; // a second finger while one is down is not reported
            MarkFingerDeferred(e.id);    // the first finger lifts this frame: this one comes next
            return false;
        }
        touches_[static_cast<std::size_t>(touchCount_++)] =
            Touch{e.id, e.position, {}, TouchPhase::Began, e.type};
        MarkFingerEdge(e.id);
        return true;
    }
    if (!touch || IsEnd(touch->phase)) return true; // not down: nothing to move or lift
    // A cancel event carries only a default position, so the touch keeps its last one.
    if (e.kind != EventKind::FingerCancel) {
        // Moves within a frame add up: from x = 10, moves to 14 and 15 give 4 + 1 = 5. A release
        // adds its last stretch too.
        touch->deltaPosition = touch->deltaPosition + (e.position - touch->position);
        touch->position = e.position;
    }
    if (e.kind == EventKind::FingerMove) {
        touch->phase = TouchPhase::Moved;
    } else {
        touch->phase = e.kind == EventKind::FingerRelease ? TouchPhase::Ended : TouchPhase::Canceled;
    }
    // Moves are not marked, so a release can follow them in the same frame.
    if (edge) MarkFingerEdge(e.id);
    return true;
}

void Input::ApplyButton(ButtonState& state, bool down) {
    if (down == state.held) return; // a repeat or a stray release
    state.held = down;
    (down ? state.downFrame : state.upFrame) = frame_;
}

bool Input::ApplyMouse(const Event& e) {
    // The whole mouse shares one flag: after one event waits, moves and all buttons wait behind it
    // in order.
    if (mouseDeferred_) return false;
    if (e.kind == EventKind::MouseMove) {
        if (mouseHadEdge_) { // the press or release is seen where it happened
            mouseDeferred_ = true;
            return false;
        }
        mousePosition_ = e.position;
        return true;
    }
    ButtonState& state = Mouse(static_cast<MouseButton>(e.id));
    // A repeat changes nothing, so it is consumed here instead of using up or waiting for the
    // frame's edge.
    if (e.down == state.held) return true;
    if (mouseHadEdge_) {
        mouseDeferred_ = true;
        return false;
    }
    ApplyButton(state, e.down);
    mouseHadEdge_ = true;
    return true;
}

bool Input::Apply(const Event& e) {
    switch (e.kind) {
    case EventKind::Key: {
        ButtonState& state = Key(static_cast<KeyCode>(e.id));
        // One bit per key; the shift needs key values below the width of unsigned, and
        // KeyCode::Count is 6.
        const unsigned bit = 1u << e.id;
        // Keeps a key's events in order: down, up, down queued together are seen in three
        // successive frames. Without it the last down would be consumed as a repeat in the first
        // frame.
        if (deferredKeys_ & bit) return false;
        if (e.down == state.held) return true;
        // One edge per key per frame, like fingers.
        if (state.downFrame == frame_ || state.upFrame == frame_) {
            deferredKeys_ |= bit;
            return false;
        }
        ApplyButton(state, e.down);
        return true;
    }
    case EventKind::MouseMove:
    case EventKind::MouseButton:
        return ApplyMouse(e);
    default:
        return ApplyFinger(e);
    }
}

void Input::BeginFrame() {
    // Must come first: Apply stamps edges with frame_, and the getters compare against the same
    // number.
    ++frame_;
    RetireEndedTouches();
    edgeFingerCount_ = deferredFingerCount_ = 0;
    mouseHadEdge_ = mouseDeferred_ = false;
    deferredKeys_ = 0;
    // Events that must wait keep their order at the front of the queue.
    std::size_t kept = 0;
    // kept never passes i, so the copy cannot overwrite an event not yet offered.
    for (std::size_t i = 0; i < queue_.size(); ++i)
        if (!Apply(queue_[i])) queue_[kept++] = queue_[i];
    queue_.resize(kept);
    scrollDelta_ = pendingScroll_;
    pendingScroll_ = {};
}

void Input::Reset() {
    // The stamps must be cleared along with frame_: it restarts at 0, so old stamps would match
    // again as it counts up, while the default -1 cannot.
    keys_ = {};
    mouse_ = {};
    touches_ = {};
    touchCount_ = 0;
    edgeFingerCount_ = deferredFingerCount_ = 0;
    mouseHadEdge_ = mouseDeferred_ = false;
    queue_.clear();
    mousePosition_ = pendingScroll_ = scrollDelta_ = {};
    touchSupported_ = true;
    multiTouchEnabled_ = true;
    mousePresent_ = true;
    frame_ = 0;
}

} // namespace engine
