/*
 * Turns each world box into a frame of four bars in pixel space and draws all frames with one
 * geometry call. Draw empties the two buffers, AddFrame appends to them box by box, and the
 * renderer then gets the whole list.
 */
#include "game/level/HotspotOutlines.h"

#include "engine/render/Renderer.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>

namespace {

// A warm yellow that reads on the dark rooms and the light ones.
constexpr SDL_Color kColour{255, 214, 64, 255};

} // namespace

void HotspotOutlines::AddFrame(const Box& box, const engine::CameraView& view, float t) {
    // World y grows upward and pixel y downward, so a is the top left corner and b the bottom
    // right.
    const SDL_FPoint a =
        view.ToPixels({box.centre.x - box.size.x * 0.5f, box.centre.y + box.size.y * 0.5f, 0});
    const SDL_FPoint b =
        view.ToPixels({box.centre.x + box.size.x * 0.5f, box.centre.y - box.size.y * 0.5f, 0});
    SDL_Color colour = kColour;
    // The cast drops the fraction: an opacity of 0.5 gives 127.
    colour.a = static_cast<Uint8>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f);
    // Four bars: top, bottom, left, right.
    const SDL_FRect bars[] = {{a.x - t, a.y - t, b.x - a.x + 2 * t, t},
                              {a.x - t, b.y, b.x - a.x + 2 * t, t},
                              {a.x - t, a.y, t, b.y - a.y},
                              {b.x, a.y, t, b.y - a.y}};
    // With a at (100, 50), b at (200, 150) and t = 5, the top bar starts at (95, 45) and is 110
    // wide, the left one at (95, 50) and is 100 high. The bars do not overlap, so a
    // half-transparent frame has no darker corners.
    for (const SDL_FRect& bar : bars) {
        const int first = static_cast<int>(vertices_.size());
        for (const SDL_FPoint corner :
             {SDL_FPoint{bar.x, bar.y}, SDL_FPoint{bar.x + bar.w, bar.y},
              SDL_FPoint{bar.x + bar.w, bar.y + bar.h}, SDL_FPoint{bar.x, bar.y + bar.h}})
            vertices_.push_back({corner, colour, {0, 0}});
        // Two triangles per bar, offset by first because all bars share one vertex list.
        for (int i : {0, 1, 2, 0, 2, 3})
            indices_.push_back(first + i);
    }
}

void HotspotOutlines::Draw(engine::Renderer& renderer, const engine::CameraView& view) {
    if (opacity <= 0 || boxes.empty()) return;
    vertices_.clear();
    indices_.clear();
    for (const Box& box : boxes)
        AddFrame(box, view, kThicknessPixels);
    renderer.DrawGeometry(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                          static_cast<int>(indices_.size()));
}

void HotspotOutlines::Register() {
    engine::TypeBuilder<HotspotOutlines>("HotspotOutlines", "RenderComponent");
}
