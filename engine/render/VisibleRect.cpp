/*
 * Finds the box around a picture's non-transparent pixels and cuts copies down to it. Of scans the
 * pixels; Trim takes such a box and only does arithmetic.
 */
#include "engine/render/VisibleRect.h"

#include <algorithm>

namespace engine {

SDL_Rect VisibleRect::Of(const SDL_Surface& surface) {
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(&surface)) return whole;
    int x0 = surface.w, y0 = surface.h, x1 = 0, y1 = 0;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        int first = 0;
        while (first < surface.w && row[first * 4 + 3] == 0)
            ++first;
        // A row with no visible pixel leaves the bounds alone; past this point the scan from the
        // right is sure to stop at first or before.
        if (first == surface.w) continue;
        int last = surface.w - 1;
        while (row[last * 4 + 3] == 0)
            --last;
        x0 = std::min(x0, first);
        // x1 and y1 are exclusive: visible pixels from 3 to 7 give x1 = 8 and a width of 5.
        x1 = std::max(x1, last + 1);
        y0 = std::min(y0, y);
        y1 = y + 1;
    }
    if (x1 <= x0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool VisibleRect::Trim(const SDL_Rect& visible, SDL_Rect& source, SDL_FRect& dest) {
    SDL_Rect kept{};
    if (!SDL_IntersectRect(&visible, &source, &kept)) return false;
    // Uses the old source corner, so source is replaced last: a cut from x 10 to 15 moves dest
    // right by 5.
    dest.x += static_cast<float>(kept.x - source.x);
    dest.y += static_cast<float>(kept.y - source.y);
    dest.w = static_cast<float>(kept.w);
    dest.h = static_cast<float>(kept.h);
    source = kept;
    return true;
}

} // namespace engine
