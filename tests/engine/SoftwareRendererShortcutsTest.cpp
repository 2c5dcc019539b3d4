// The software renderer records frames and takes the software blitter's fast paths; its frames
// must be, pixel for pixel, those of drawing every call at once the plain way.
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::QuadPlacement;
using engine::SoftwareRenderer;
using engine::Texture;

// The quads below are placed against this size: one at x 120 and 77 wide ends at 197, past the
// right edge.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A gradient; `holes` makes a transparent corner and half-transparent pixels.
std::unique_ptr<Texture> MakeTexture(int size, bool holes, engine::TextureFilter filter) {
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // RGBA32 stores the bytes as red, green, blue, alpha in memory on any platform. Rows
            // are found through the pitch, which may be larger than four bytes times the width.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 255 / size);
            p[1] = static_cast<Uint8>(y * 255 / size);
            // Blue changes quickly in both directions and wraps at 256, so a copy shifted by one
            // pixel does not look the same as the right one.
            p[2] = static_cast<Uint8>((x * 7 + y * 13) % 256);
            // With holes and size 64, pixels with x + y below 21 are transparent. Beyond that
            // corner every fifth column has alpha 128: x 20, y 5 sums to 25 and gets 128, while x
            // 21, y 5 gets 255.
            p[3] = !holes ? 255 : x + y < size / 3 ? 0 : (x % 5 == 0 ? 128 : 255);
        }
    auto texture = Texture::FromSurface(std::move(s));
    texture->SetFilter(filter);
    return texture;
}

// Angle, flips and grey keep their defaults, so a case that needs them changes the returned
// placement.
QuadPlacement At(float x, float y, float w, float h, Color color = {1, 1, 1, 1}) {
    QuadPlacement q;
    q.dest = {x, y, w, h};
    q.color = color;
    return q;
}

// One set is shared by all cases and both renderers, so a case must not alter a texture, or the
// draws compared after it would start from different input.
struct Textures {
    std::unique_ptr<Texture> opaqueLinear = MakeTexture(64, false, engine::TextureFilter::Linear);
    std::unique_ptr<Texture> holesLinear = MakeTexture(64, true, engine::TextureFilter::Linear);
    std::unique_ptr<Texture> opaqueNearest = MakeTexture(32, false, engine::TextureFilter::Nearest);
    std::unique_ptr<Texture> holesNearest = MakeTexture(32, true, engine::TextureFilter::Nearest);
};

using Frame = std::function<void(SoftwareRenderer&, const Textures&)>;

// Draws the frame twice on each renderer (the second time with uploads and stretches kept) and
// answers the last frame's pixels.
engine::SurfacePtr Draw(const Frame& frame, const Textures& textures, bool plain) {
    auto renderer = SoftwareRenderer::Create(kWidth, kHeight);
    if (!renderer) return nullptr;
    // Must be set before the first frame, so that both frames of this renderer are drawn the plain
    // way.
    if (plain) renderer->DrawEachCallAtOnce();
    for (int i = 0; i < 2; ++i) {
        renderer->BeginFrame({0.1f, 0.2f, 0.3f, 1});
        frame(*renderer, textures);
        renderer->EndFrame();
    }
    return renderer->ReadPixels();
}

const SDL_Rect kWhole64{0, 0, 64, 64};
const SDL_Rect kWhole32{0, 0, 32, 32};

// The frame is called four times, twice on each of two renderers, so it must issue the same calls
// every time. The text only names the case in failure messages.
struct Case {
    std::string what;
    Frame frame;
};

TEST(SoftwareRendererShortcuts, FramesAreThoseOfDrawingEachCallAtOnce) {
    const Textures t;
    const std::vector<Case> cases = {
        {"unscaled, opaque and with holes",
         [](SoftwareRenderer& r, const Textures& x) {
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(10, 10, 64, 64));
             // Overlaps the first quad, so its transparent and half-transparent pixels are blended
             // over a picture and not just over the clear colour.
             r.DrawQuad(*x.holesLinear, kWhole64, At(40, 30, 64, 64));
         }},
        {"scaled down and up with the linear filter, inside the frame",
         [](SoftwareRenderer& r, const Textures& x) {
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(5, 5, 37, 41));
             r.DrawQuad(*x.holesLinear, kWhole64, At(30, 20, 100, 90));
             // Stretches only part of the texture, 40 by 24 up to 55 by 33, so the edges of the
             // source rectangle matter to the filter.
             r.DrawQuad(*x.holesLinear, {8, 8, 40, 24}, At(90, 10, 55, 33));
         }},
        {"scaled across the frame's edges",
         [](SoftwareRenderer& r, const Textures& x) {
             // Covers x from -20 to 70 and y from -15 to 55, so it is cut at the left and top; the
             // next one is cut at the right and bottom.
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(-20, -15, 90, 70));
             r.DrawQuad(*x.holesLinear, kWhole64, At(120, 80, 77, 51));
         }},
        {"tints and alpha switching on one texture within the frame",
         [](SoftwareRenderer& r, const Textures& x) {
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(0, 0, 50, 50));
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(20, 10, 50, 50, {1, 0.5f, 0.25f, 1}));
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(40, 20, 64, 64, {1, 1, 1, 0.5f}));
             r.DrawQuad(*x.holesLinear, kWhole64, At(60, 30, 64, 64, {0.3f, 1, 0.6f, 0.7f}));
             r.DrawQuad(*x.holesLinear, kWhole64, At(80, 40, 40, 40));
             // Back to no tint and full alpha after the same texture was drawn tinted and half
             // transparent: colour or blending left over from those calls would show here.
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(100, 50, 64, 64));
         }},
        {"nearest filter, scaled and not, tinted",
         [](SoftwareRenderer& r, const Textures& x) {
             r.DrawQuad(*x.opaqueNearest, kWhole32, At(3, 3, 32, 32));
             r.DrawQuad(*x.opaqueNearest, kWhole32, At(30, 10, 75, 47, {0.8f, 0.8f, 1, 1}));
             r.DrawQuad(*x.holesNearest, kWhole32, At(70, 50, 96, 96, {1, 1, 1, 0.6f}));
             r.DrawQuad(*x.opaqueNearest, kWhole32, At(-10, 90, 75, 47));
             r.DrawQuad(*x.holesNearest, {4, 4, 20, 20}, At(130, -5, 45, 45, {0.5f, 1, 1, 0.8f}));
         }},
        {"clipped: wholly inside, across and outside the clip",
         [](SoftwareRenderer& r, const Textures& x) {
             const SDL_Rect clip{20, 20, 100, 60};
             r.SetClipRect(&clip);
             r.DrawQuad(*x.holesLinear, kWhole64, At(30, 25, 50, 40));
             // The clip spans x 20 to 120 and y 20 to 80. This quad reaches 150 and 100 and is cut
             // on two sides, while the next ends at 15 and must leave no pixel.
             r.DrawQuad(*x.holesLinear, kWhole64, At(90, 50, 60, 50));
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(0, 0, 15, 15));
             r.SetClipRect(nullptr);
             // Lies wholly outside the former clip, so it would be missing if the null rectangle
             // did not lift it.
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(130, 0, 20, 20));
         }},
        {"turned, flipped and grey",
         [](SoftwareRenderer& r, const Textures& x) {
             QuadPlacement turned = At(40, 30, 50, 40);
             turned.angle = 30;
             // Half of the 50 by 40 size, which is the middle of the quad.
             turned.pivot = {25, 20};
             r.DrawQuad(*x.holesLinear, kWhole64, turned);
             QuadPlacement flipped = At(90, 20, 64, 64);
             flipped.flipX = true;
             r.DrawQuad(*x.opaqueLinear, kWhole64, flipped);
             QuadPlacement grey = At(10, 60, 48, 48, {1, 0.5f, 0.5f, 1});
             grey.grey = true;
             r.DrawQuad(*x.holesLinear, kWhole64, grey);
             // Draws the same texture in colour again, so a grey version must not be kept in place
             // of the normal one.
             r.DrawQuad(*x.holesLinear, kWhole64, At(50, 70, 48, 48));
         }},
        {"an opaque picture over the whole frame, then more",
         [](SoftwareRenderer& r, const Textures& x) {
             // Reaches four pixels past each edge, from -4 to 164 and from -4 to 124, so no pixel
             // of the clear colour stays visible.
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(-4, -4, kWidth + 8, kHeight + 8));
             r.DrawQuad(*x.holesLinear, kWhole64, At(40, 30, 64, 64));
         }},
        {"a half-transparent picture over the whole frame keeps the clear under it",
         [](SoftwareRenderer& r, const Textures& x) {
             // The texture itself is opaque; only the colour's alpha makes it blend, so opacity
             // cannot be judged from the texture alone.
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(0, 0, kWidth, kHeight, {1, 1, 1, 0.5f}));
         }},
        {"meshes with vertex alpha on an opaque texture, beside its quads",
         [](SoftwareRenderer& r, const Textures& x) {
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(0, 0, 64, 64));
             const SDL_Vertex v[3] = {{{10, 10}, {255, 255, 255, 100}, {0, 0}},
                                      {{150, 20}, {255, 0, 0, 200}, {1, 0}},
                                      {{60, 110}, {0, 255, 0, 255}, {0.5f, 1}}};
             // The vertex alphas 100, 200 and 255 need blending although the quad before drew this
             // texture opaque. Without indices the three vertices are used in order; the second
             // call has no texture and shows vertex colours alone.
             r.DrawGeometry(x.opaqueLinear.get(), v, 3, nullptr, 0);
             r.DrawGeometry(nullptr, v, 3, nullptr, 0);
         }},
        {"pixels read in the middle of a frame, then more drawn",
         [](SoftwareRenderer& r, const Textures& x) {
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(-4, -4, kWidth + 8, kHeight + 8));
             EXPECT_TRUE(r.ReadPixels());
             // Half transparent, so the picture drawn before the read shows through; losing it at
             // the read would change these pixels.
             r.DrawQuad(*x.holesLinear, kWhole64, At(40, 30, 64, 64, {1, 1, 1, 0.5f}));
         }},
        {"a camera image: drawn into, then over the frame",
         [](SoftwareRenderer& r, const Textures& x) {
             r.DrawQuad(*x.holesLinear, kWhole64, At(0, 0, 64, 64));
             const engine::RenderImage image = r.DrawIntoImage(0, {0, 0, 0, 1});
             r.DrawQuad(*x.opaqueLinear, kWhole64, At(20, 20, 90, 60));
             // Drawing must go back to the frame before the image is drawn, or the image would be
             // drawn into itself.
             r.DrawIntoFrame();
             r.DrawImage(image);
             r.DrawQuad(*x.holesLinear, kWhole64, At(100, 60, 30, 30));
         }},
    };
    for (const Case& c : cases) {
        // Each call makes its own renderer, so nothing kept from one case can help or spoil the
        // next.
        const engine::SurfacePtr fast = Draw(c.frame, t, false);
        const engine::SurfacePtr plain = Draw(c.frame, t, true);
        ASSERT_TRUE(fast && plain) << c.what;
        ASSERT_EQ(fast->pitch, plain->pitch);
        int differing = 0;
        // Each row is located by its own surface's pitch and only the 160 visible pixels, 640
        // bytes, are compared, so padding does not count. The result is the number of differing
        // rows, from 0 to 120.
        for (int y = 0; y < kHeight; ++y)
            differing += std::memcmp(static_cast<const Uint8*>(fast->pixels) + y * fast->pitch,
                                     static_cast<const Uint8*>(plain->pixels) + y * plain->pitch,
                                     static_cast<std::size_t>(kWidth) * 4) != 0;
        EXPECT_EQ(differing, 0) << c.what << ": rows that differ";
    }
}

// A headless run reads no frame: its scaled copies must not cost a stretch each (a scrolling
// picture would need a new one every frame). A frame that is read makes them then, and draws the
// plain call's pixels even for a texture that died after its copy was recorded.
TEST(SoftwareRendererShortcuts, StretchesAreMadeOnlyWhenAFrameIsRasterised) {
    auto texture = MakeTexture(64, true, engine::TextureFilter::Linear);
    const QuadPlacement acrossTheEdge = At(-20, -15, 90, 70);
    auto renderer = SoftwareRenderer::Create(kWidth, kHeight);
    ASSERT_TRUE(renderer);
    for (int scroll = 0; scroll < 3; ++scroll) {
        renderer->BeginFrame({0.1f, 0.2f, 0.3f, 1});
        // The source moves by one pixel per frame, so no stretch made for one frame could serve
        // another.
        renderer->DrawQuad(*texture, {scroll, 0, 40, 40}, acrossTheEdge);
        renderer->EndFrame();
    }
    EXPECT_EQ(renderer->KeptStretchCount(), 0u) << "no frame was read";
    // Reading after EndFrame rasterises the last recorded frame. The one stretch counted next
    // belongs to scroll 2; those for 0 and 1 were never made.
    ASSERT_TRUE(renderer->ReadPixels());
    EXPECT_EQ(renderer->KeptStretchCount(), 1u) << "the frame read, and only it";

    auto plain = SoftwareRenderer::Create(kWidth, kHeight);
    ASSERT_TRUE(plain);
    plain->DrawEachCallAtOnce();
    for (SoftwareRenderer* r : {renderer.get(), plain.get()}) {
        r->BeginFrame({0.1f, 0.2f, 0.3f, 1});
        // This source rectangle differs from the earlier ones, so the stretch already kept cannot
        // stand in for it.
        r->DrawQuad(*texture, {5, 5, 50, 50}, acrossTheEdge);
    }
    // The plain renderer has drawn its quad by now, but the other has only recorded it. Its read
    // below must therefore work from pixels that outlive the texture.
    texture.reset();
    const engine::SurfacePtr fast = renderer->ReadPixels();
    const engine::SurfacePtr drawnAtOnce = plain->ReadPixels();
    ASSERT_TRUE(fast && drawnAtOnce);
    for (int y = 0; y < kHeight; ++y)
        ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(fast->pixels) + y * fast->pitch,
                              static_cast<const Uint8*>(drawnAtOnce->pixels) + y * drawnAtOnce->pitch,
                              static_cast<std::size_t>(kWidth) * 4),
                  0)
            << "row " << y;
}

} // namespace
