// The window's first picture is drawn in software and the rest through the graphics driver: the
// drawing moves from one SDL renderer to another mid-run. Everything uploaded to the first belongs
// to it; the second must draw the same frame from the textures' pixels.
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowRenderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using engine::Color;
using engine::QuadPlacement;
using engine::SurfacePtr;
using engine::Texture;

constexpr int kSize = 48;

SurfacePtr MakeSurface() {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
}

std::unique_ptr<Texture> MakeTexture(Uint8 red, bool halfSeeThrough) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = red;
            p[1] = static_cast<Uint8>(x * 16);
            p[2] = static_cast<Uint8>(y * 16);
            p[3] = halfSeeThrough && x < 8 ? 128 : 255;
        }
    return Texture::FromSurface(std::move(s));
}

// An SdlRenderer over SDL's software renderer on a surface of the test's, which can be moved to
// another such surface as the window renderer moves to another window.
class MovableRenderer : public engine::SdlRenderer {
public:
    explicit MovableRenderer(SDL_Surface& first)
        : SdlRenderer(RendererPtr(SDL_CreateSoftwareRenderer(&first)), nullptr) {}
    void MoveTo(SDL_Surface& next) { ReplaceNative(RendererPtr(SDL_CreateSoftwareRenderer(&next))); }
};

QuadPlacement At(float x, float y, float w, float h, Color color = {1, 1, 1, 1}) {
    QuadPlacement q;
    q.dest = {x, y, w, h};
    q.color = color;
    return q;
}

// Copies, a tinted copy, a mesh, and a camera image drawn back into the frame.
void DrawFrame(engine::SdlRenderer& r, const Texture& plain, const Texture& seeThrough) {
    const SDL_Rect whole{0, 0, 16, 16};
    r.BeginFrame({0.1f, 0.2f, 0.3f, 1});
    r.DrawQuad(plain, whole, At(2, 2, 16, 16));
    r.DrawQuad(seeThrough, whole, At(10, 10, 32, 24, {1, 0.5f, 0.5f, 0.8f}));
    const SDL_Vertex triangle[3] = {{{0, 40}, {255, 255, 255, 255}, {0, 0}},
                                    {{20, 47}, {255, 255, 255, 255}, {1, 0}},
                                    {{0, 47}, {255, 255, 255, 255}, {0, 1}}};
    r.DrawGeometry(&plain, triangle, 3, nullptr, 0);
    const engine::RenderImage image = r.DrawIntoImage(0, {0, 0, 0, 1});
    r.DrawQuad(plain, whole, At(30, 30, 16, 16));
    r.DrawIntoFrame();
    r.DrawImage(image);
    r.DrawQuad(seeThrough, whole, At(0, 20, 16, 16));
    r.EndFrame();
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < kSize; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, kSize * 4) != 0)
            return false;
    return true;
}

TEST(WindowRendererMove, TheNextRendererDrawsTheSameFrameFromTexturesUploadedToTheFirst) {
    const auto plain = MakeTexture(200, false);
    const auto seeThrough = MakeTexture(40, true);
    SurfacePtr first = MakeSurface(), next = MakeSurface();
    ASSERT_TRUE(first && next);
    MovableRenderer renderer(*first);
    DrawFrame(renderer, *plain, *seeThrough);
    ASSERT_EQ(renderer.CachedTextureCount(), 2u);
    const SurfacePtr before = renderer.ReadPixels();

    renderer.MoveTo(*next);
    EXPECT_EQ(renderer.CachedTextureCount(), 0u) << "the first renderer's uploads went with it";
    DrawFrame(renderer, *plain, *seeThrough);
    EXPECT_EQ(renderer.CachedTextureCount(), 2u);
    const SurfacePtr after = renderer.ReadPixels();
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(SamePixels(*before, *after));
    EXPECT_TRUE(SamePixels(*after, *next)) << "drawn on the next surface";
}

// Where no accelerated renderer can be had (here SDL's window-less test driver), the game stays
// in software in its first window, drawing as before.
TEST(WindowRendererMove, WithoutAnAcceleratedRendererTheSoftwareOneStays) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("first", 0, 0, kSize, kSize, SDL_WINDOW_HIDDEN);
    SDL_Window* other = SDL_CreateWindow("next", 0, 0, kSize, kSize, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window && other) << SDL_GetError();
    {
        auto renderer = engine::WindowRenderer::CreateSoftware(*window);
        ASSERT_TRUE(renderer);
        EXPECT_FALSE(renderer->Accelerated());
        renderer->SetLogicalSize(kSize, kSize);
        const auto plain = MakeTexture(200, false);
        const auto seeThrough = MakeTexture(40, true);
        DrawFrame(*renderer, *plain, *seeThrough);
        const SurfacePtr before = renderer->ReadPixels();

        EXPECT_FALSE(renderer->MoveTo(*other, false));
        EXPECT_EQ(renderer->CachedTextureCount(), 2u) << "nothing changed";
        DrawFrame(*renderer, *plain, *seeThrough);
        const SurfacePtr after = renderer->ReadPixels();
        ASSERT_TRUE(before && after);
        EXPECT_TRUE(SamePixels(*before, *after));
    }
    SDL_DestroyWindow(other);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
