// A copy at its source's size may be cut to the pixels whose alpha is not 0: the frame must come out
// the same, pixel for pixel.
#include "engine/render/VisibleRect.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using engine::SurfacePtr;
using engine::VisibleRect;

// A 16x12 picture, transparent but for the given rectangles (colours vary by place).
SurfacePtr Picture(const std::vector<SDL_Rect>& shown) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 16, 12, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_memset(s->pixels, 0, static_cast<size_t>(s->pitch) * s->h);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const SDL_Point p{x, y};
            bool inside = false;
            for (const SDL_Rect& r : shown)
                inside = inside || SDL_PointInRect(&p, &r);
            auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // Transparent pixels keep a colour: only their alpha says they show nothing.
            px[0] = static_cast<Uint8>(x * 15);
            px[1] = static_cast<Uint8>(y * 20);
            px[2] = 90;
            // Shown pixels get an alpha from 60 at x = 0 to 210 at x = 15, so none counts as
            // transparent, yet each lets some of the background through when blended.
            px[3] = inside ? static_cast<Uint8>(60 + x * 10) : 0;
        }
    return s;
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The result is one rectangle around everything shown, gaps included. For "two apart" it runs from
// the left edge 1 to the right edge 12 + 3 = 15 and from the top 2 to the bottom 9 + 1 = 10, which
// gives 14 by 8.
TEST(VisibleRectTest, IsTheRectangleAroundThePixelsThatAreNotTransparent) {
    struct Case {
        const char* name;
        std::vector<SDL_Rect> shown;
        SDL_Rect expected;
    } cases[] = {
        {"all transparent", {}, {0, 0, 0, 0}},
        {"one pixel", {{5, 7, 1, 1}}, {5, 7, 1, 1}},
        {"two apart", {{1, 2, 2, 2}, {12, 9, 3, 1}}, {1, 2, 14, 8}},
        {"touching every edge", {{0, 0, 1, 1}, {15, 11, 1, 1}}, {0, 0, 16, 12}},
        {"a middle band", {{4, 0, 8, 12}}, {4, 0, 8, 12}},
    };
    for (const Case& c : cases) {
        const SurfacePtr picture = Picture(c.shown);
        const SDL_Rect got = VisibleRect::Of(*picture);
        EXPECT_TRUE(Same(got, c.expected))
            << c.name << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
    // Every alpha here is 0, yet the full 9x4 is expected rather than an empty rectangle: pixels
    // in a format that is not examined must not be cut away.
    SurfacePtr other(SDL_CreateRGBSurfaceWithFormat(0, 9, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_memset(other->pixels, 0, static_cast<size_t>(other->pitch) * other->h);
    EXPECT_TRUE(Same(VisibleRect::Of(*other), SDL_Rect{0, 0, 9, 4})) << "another format is taken whole";
}

TEST(VisibleRectTest, ATrimmedCopyDrawsTheSamePixelsAndAnEmptyOneNothing) {
    const SurfacePtr picture = Picture({{3, 2, 5, 4}, {10, 8, 2, 3}});
    // The two shown rectangles span x 3 to 12 and y 2 to 11, so this is {3, 2, 9, 9}.
    const SDL_Rect visible = VisibleRect::Of(*picture);
    // Each source is cut to its overlap with the visible rectangle. {5, 0, 11, 6} loses two rows
    // at the top and four columns at the right. {12, 0, 4, 7} begins exactly where the visible
    // columns end, so nothing of it is left to draw.
    struct Case {
        const char* name;
        SDL_Rect source;
        SDL_FPoint at;
        bool drawn;
    } cases[] = {
        {"whole picture", {0, 0, 16, 12}, {7, 5}, true},
        {"a part cut on two sides", {5, 0, 11, 6}, {20, 13}, true},
        {"a part inside the visible pixels", {4, 3, 3, 2}, {0, 0}, true},
        {"crossing the frame's edge", {0, 0, 16, 12}, {-4, 30}, true},
        {"only transparent pixels", {12, 0, 4, 7}, {2, 2}, false},
    };
    for (const Case& c : cases) {
        // Both copies blend over the same busy background, on SDL's software renderer.
        std::vector<Uint32> frames[2];
        for (int trimmed = 0; trimmed < 2; ++trimmed) {
            SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 40, 36, 32, SDL_PIXELFORMAT_RGBA32));
            // The multiplication wraps in unsigned arithmetic and scatters the colours; the shift
            // clears the top byte, which is then set to full alpha.
            for (int i = 0; i < target->w * target->h; ++i)
                static_cast<Uint32*>(target->pixels)[i] =
                    0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
            ASSERT_NE(renderer, nullptr);
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture.get());
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_Rect source = c.source;
            SDL_FRect dest{c.at.x, c.at.y, static_cast<float>(source.w), static_cast<float>(source.h)};
            // The first pass draws the source as given and never calls Trim; the second lets Trim
            // change source and dest together, so the copy stays at scale 1.
            const bool kept = !trimmed || VisibleRect::Trim(visible, source, dest);
            if (trimmed) {
                EXPECT_EQ(kept, c.drawn) << c.name;
            }
            if (kept) SDL_RenderCopyF(renderer, texture, &source, &dest);
            // SDL queues render commands, so the target's pixels are complete only after a flush.
            SDL_RenderFlush(renderer);
            const auto* pixels = static_cast<const Uint32*>(target->pixels);
            frames[trimmed].assign(pixels, pixels + target->w * target->h);
            SDL_DestroyTexture(texture);
            SDL_DestroyRenderer(renderer);
        }
        EXPECT_EQ(frames[0], frames[1]) << c.name;
    }
}

} // namespace
