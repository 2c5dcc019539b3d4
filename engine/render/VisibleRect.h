#pragma once

#include <SDL.h>

namespace engine {

// The part of a picture a blended copy can change: pixels of alpha 0 blend to what is under them,
// so a copy drawn at its source's own size needs only the rectangle around the other pixels. With
// a software rasteriser under the graphics driver, the pixels a copy covers are most of its cost.
class VisibleRect {
public:
    // The smallest rectangle holding every pixel of `surface` whose alpha is not 0 (w and h 0 when
    // there is none); the whole surface when its format is not RGBA32.
    static SDL_Rect Of(const SDL_Surface& surface);
    // Cuts a copy drawn at its source's size (`dest` as wide and high as `source`) to `visible`,
    // moving `source` and `dest` alike; false when nothing of it is left.
    static bool Trim(const SDL_Rect& visible, SDL_Rect& source, SDL_FRect& dest);
};

} // namespace engine
