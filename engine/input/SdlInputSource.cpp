/*
 * Translates SDL events into calls on Input's queue. Handle passes each event to the handler for
 * its kind and returns false for those it leaves alone; window events give false even when a focus
 * loss cancels input. slots_ maps SDL's touch and finger ids, and the mouse when mouseAsTouch_ is
 * set, to small finger ids that are the slot indices, each held from press to release. mouseHeld_
 * remembers the buttons so that CancelAll can release them.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/platform/Screen.h"

namespace engine {

void SdlInputSource::SetWindowSize(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
}

// Scales window coordinates to screen pixels and flips y. With a 400x300 window and an 800x600
// screen, (100, 50) becomes (200, 600 - 100 = 500). A window size not above zero means a scale of
// 1.
Vec2 SdlInputSource::FromWindow(int x, int y) const {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    const float sx = windowWidth_ > 0 ? w / static_cast<float>(windowWidth_) : 1.0f;
    const float sy = windowHeight_ > 0 ? h / static_cast<float>(windowHeight_) : 1.0f;
    // SDL counts rows from the top; the screen counts them from the bottom.
    return {static_cast<float>(x) * sx, h - static_cast<float>(y) * sy};
}

// SDL gives finger positions as fractions of the window, so its size is not needed: y = 0.25 on a
// 600 pixel screen gives 450.
Vec2 SdlInputSource::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(Screen::Width()), (1.0f - y) * static_cast<float>(Screen::Height())};
}

// The mouse has at most one slot, so its ids are not compared.
int SdlInputSource::FindFinger(bool mouse, SDL_TouchID touchId, SDL_FingerID fingerId) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const FingerSlot& s = slots_[i];
        if (s.used && s.mouse == mouse && (mouse || (s.touchId == touchId && s.sdlFingerId == fingerId)))
            return static_cast<int>(i);
    }
    return -1;
}

// Takes the lowest free slot, so an id is reused soon after its release; Input defers the new
// press if both fall in one frame. With no slot free it gives -1 and the caller drops the press.
int SdlInputSource::AllocateFinger(bool mouse, SDL_TouchID touchId, SDL_FingerID fingerId) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].used) continue;
        slots_[i] = {true, mouse, touchId, fingerId};
        return static_cast<int>(i);
    }
    return -1;
}

bool SdlInputSource::HandleMouseButton(const SDL_MouseButtonEvent& e) {
    // A real touch also arrives as a synthetic mouse event; the finger event carries it.
    if (e.which == SDL_TOUCH_MOUSEID) return false;
    MouseButton button;
    switch (e.button) {
    case SDL_BUTTON_LEFT:
        button = MouseButton::Left;
        break;
    case SDL_BUTTON_RIGHT:
        button = MouseButton::Right;
        break;
    case SDL_BUTTON_MIDDLE:
        button = MouseButton::Middle;
        break;
    default:
        return false;
    }
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 position = FromWindow(e.x, e.y);
    // The move goes first so that the press or release is seen at its own position.
    Input::QueueMouseMove(position);
    Input::QueueMouseButton(button, down);
    // Recorded before the early return below, because CancelAll needs every button, not just the
    // one that acts as a finger.
    mouseHeld_[static_cast<std::size_t>(button)] = down;
    if (!mouseAsTouch_ || button != MouseButton::Left) return true;
    // The lookup keeps a second down without an up from taking another slot.
    if (down && FindFinger(true, 0, 0) < 0) {
        const int id = AllocateFinger(true, 0, 0);
        if (id >= 0) Input::PressFinger(id, position);
    } else if (!down) {
        const int id = FindFinger(true, 0, 0);
        if (id >= 0) {
            Input::ReleaseFinger(id, position);
            FreeFinger(id);
        }
    }
    return true;
}

bool SdlInputSource::HandleMouseMotion(const SDL_MouseMotionEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return false;
    const Vec2 position = FromWindow(e.x, e.y);
    Input::QueueMouseMove(position);
    if (mouseAsTouch_) {
        const int id = FindFinger(true, 0, 0);
        // A mouse finger exists only while the left button is down; otherwise only the mouse
        // position moves.
        if (id >= 0) Input::MoveFinger(id, position);
    }
    return true;
}

bool SdlInputSource::HandleFinger(const SDL_TouchFingerEvent& e, Uint32 type) {
    // With SDL's mouse-to-touch hint the mouse comes back as a finger; it is already one.
    if (mouseAsTouch_ && e.touchId == SDL_MOUSE_TOUCHID) return false;
    const Vec2 position = FromNormalised(e.x, e.y);
    int id = FindFinger(false, e.touchId, e.fingerId);
    if (type == SDL_FINGERDOWN) {
        if (id >= 0) return true;
        id = AllocateFinger(false, e.touchId, e.fingerId);
        if (id >= 0) Input::PressFinger(id, position);
        return true;
    }
    // The finger's press was not seen, found no free slot or was cancelled, so there is nothing to
    // move or lift.
    if (id < 0) return true;
    if (type == SDL_FINGERMOTION) {
        Input::MoveFinger(id, position);
    } else {
        Input::ReleaseFinger(id, position);
        FreeFinger(id);
    }
    return true;
}

bool SdlInputSource::HandleKey(const SDL_KeyboardEvent& e) {
    // Auto-repeat is swallowed as handled, so a held key counts as one press.
    if (e.repeat) return true;
    KeyCode key;
    switch (e.keysym.sym) {
    case SDLK_ESCAPE:
    // The Android back button acts as Escape.
    case SDLK_AC_BACK:
        key = KeyCode::Escape;
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        key = KeyCode::Return;
        break;
    case SDLK_UP:
        key = KeyCode::UpArrow;
        break;
    case SDLK_DOWN:
        key = KeyCode::DownArrow;
        break;
    case SDLK_LEFT:
        key = KeyCode::LeftArrow;
        break;
    case SDLK_RIGHT:
        key = KeyCode::RightArrow;
        break;
    default:
        return false;
    }
    Input::QueueKey(key, e.type == SDL_KEYDOWN);
    return true;
}

// Releases may not arrive once focus is lost, so whatever is down is ended here. Freed slots make
// a late finger release harmless, as its lookup fails.
void SdlInputSource::CancelAll() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].used) continue;
        Input::CancelFinger(static_cast<int>(i));
        FreeFinger(static_cast<int>(i));
    }
    for (std::size_t b = 0; b < mouseHeld_.size(); ++b) {
        if (!mouseHeld_[b]) continue;
        // Input has no cancel for mouse buttons, so the game sees an ordinary release.
        Input::QueueMouseButton(static_cast<MouseButton>(b), false);
        mouseHeld_[b] = false;
    }
}

bool SdlInputSource::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleMouseButton(event.button);
    case SDL_MOUSEMOTION:
        return HandleMouseMotion(event.motion);
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
        // SDL reports flipped scrolling with opposite signs; -1 turns them back.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::QueueScroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger, event.type);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return HandleKey(event.key);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
        return false;
    default:
        return false;
    }
}

} // namespace engine
