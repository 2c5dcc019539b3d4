#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <array>

namespace engine {

// Turns the window's SDL events into Input's queue. By default the left mouse button is
// reported as a touch (finger 0) as well as through the mouse, because the game ends taps and
// drags on touch phases; with mouse-as-touch off only the mouse path is fed. Real finger
// events always become touches, under the lowest free finger id.
class SdlInputSource {
public:
    explicit SdlInputSource(bool mouseAsTouch = true) : mouseAsTouch_(mouseAsTouch) {}

    // The size of the window's own coordinates; events are scaled from it to Screen's pixels.
    // Until set, window coordinates are taken as screen pixels.
    void SetWindowSize(int width, int height);
    // Returns true when the event was input this source understands.
    bool Handle(const SDL_Event& event);
    // Lifts every finger and mouse button this source holds (the window lost focus).
    void CancelAll();

private:
    struct FingerSlot {
        bool used = false;
        bool mouse = false;
        SDL_TouchID touchId = 0;
        SDL_FingerID sdlFingerId = 0;
    };
    Vec2 FromWindow(int x, int y) const;
    Vec2 FromNormalised(float x, float y) const;
    int AllocateFinger(bool mouse, SDL_TouchID touchId, SDL_FingerID fingerId);
    int FindFinger(bool mouse, SDL_TouchID touchId, SDL_FingerID fingerId) const;
    void FreeFinger(int id) { slots_[static_cast<std::size_t>(id)] = {}; }
    bool HandleMouseButton(const SDL_MouseButtonEvent& e);
    bool HandleMouseMotion(const SDL_MouseMotionEvent& e);
    bool HandleFinger(const SDL_TouchFingerEvent& e, Uint32 type);
    bool HandleKey(const SDL_KeyboardEvent& e);

    std::array<FingerSlot, Input::kMaxTouches> slots_{};
    std::array<bool, 3> mouseHeld_{};
    int windowWidth_ = 0, windowHeight_ = 0;
    bool mouseAsTouch_;
};

} // namespace engine
