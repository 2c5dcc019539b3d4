/*
 * Compares the engine's render path with a bare SDL loop that draws the same picture, so that the
 * difference shows what the engine adds. Texture pixels, corners and tints come from shared
 * helpers, so a change there reaches both sides; drawing order, filtering and scaling are written
 * out in each and have to be kept in step by hand. Both sides run with a cheap look and a
 * game-like one, at three sprite counts. Textures, objects and draw lists are built before the
 * measured loop.
 */
#include "app/bench/MeasuredLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSpriteSize = 64;
constexpr int kTextures = 4;

// Opaque-edged sprites with a transparent corner, so blending does real work in both loops.
std::unique_ptr<engine::Texture> MakeTexture(int seed, int size) {
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Rows are pitch bytes apart, which can be more than size * 4, so the row offset must
            // not be worked out from the width. RGBA32 means the bytes lie as r, g, b, a in memory
            // on any byte order.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // The cast wraps past 255: with seed 3 and 64 pixels, x = 63 gives 252 + 120 = 372,
            // stored as 116.
            p[0] = static_cast<Uint8>(x * 256 / size + seed * 40);
            p[1] = static_cast<Uint8>(y * 256 / size);
            p[2] = static_cast<Uint8>(seed * 60);
            // At 64 pixels the transparent corner is where x + y is below 16, a triangle of 136
            // pixels.
            p[3] = x + y < size / 4 ? 0 : 255;
        }
    return engine::Texture::FromSurface(std::move(s));
}

// The same top-left corners for both loops, spread over the frame.
SDL_FPoint Corner(int i, int size) {
    // The remainders keep each sprite wholly inside the frame. At 64 pixels they are taken by 1216
    // and 656, so sprite 13 lands at 1261 % 1216 = 45 and 689 % 656 = 33.
    return {static_cast<float>((i * 97) % (kWidth - size)), static_cast<float>((i * 53) % (kHeight - size))};
}

// How the sprites are drawn: the plain case is SDL's cheapest path (unscaled, untinted); the game's
// case is its art as a room shows it: 128-pixel textures drawn at 72 pixels (200 pixels a unit on a
// phone that shows 112.5), every third one tinted and every third one half transparent, so that
// sprites sharing a texture switch tint within the frame.
struct Look {
    int textureSize;
    int drawnSize;
    bool tinted;
};
constexpr Look kPlain{kSpriteSize, kSpriteSize, false};
constexpr Look kGame{128, 72, true};

// Three tints against four textures share no factor, so each texture meets every tint within 12
// sprites: texture 0 is drawn by sprites 0, 4 and 8 with tints 0, 1 and 2.
engine::Color TintOf(const Look& look, int i) {
    if (!look.tinted) return {1, 1, 1, 1};
    switch (i % 3) {
    case 0:
        return {1, 1, 1, 1};
    case 1:
        return {1, 0.8f, 0.6f, 1};
    default:
        return {1, 1, 1, 0.5f};
    }
}

void RenderOurs(benchmark::State& state, const Look& look) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    std::vector<std::unique_ptr<engine::Texture>> textures;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    for (int t = 0; t < kTextures; ++t) {
        textures.push_back(MakeTexture(t, look.textureSize));
        textures.back()->SetFilter(engine::TextureFilter::Linear);
        sprites.push_back(
            engine::Sprite::Create(*textures.back(), {0, 0, look.textureSize, look.textureSize}));
    }
    engine::GameObject& cameraObject = world.CreateGameObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().localPosition = {0, 0, -10};
    // The size is half the view's height: 720 / 200 = 3.6 units, so 7.2 units cover the 720
    // pixels.
    cameraObject.AddComponent<engine::Camera>()->orthographicSize = kHeight / 200.0f; // 100 pixels per unit
    // The plain look gives 1; the game's gives 72 / 128 = 0.5625.
    const float scale = static_cast<float>(look.drawnSize) / static_cast<float>(look.textureSize);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = world.CreateGameObject("Sprite");
        const SDL_FPoint c = Corner(i, look.drawnSize);
        const float half = look.drawnSize / 2.0f;
        // Turns a top-left corner in pixels, y down, into a centre in units, y up. A 64-pixel
        // sprite at corner (0, 0) goes to ((32 - 640) / 100, (360 - 32) / 100) = (-6.08, 3.28).
        go.transform().localPosition = {(c.x + half - kWidth / 2.0f) / 100,
                                        (kHeight / 2.0f - c.y - half) / 100, 0};
        go.transform().localScale = {scale, scale, 1};
        auto* r = go.AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Ref<engine::Sprite>(sprites[static_cast<std::size_t>(i % kTextures)].get());
        r->sortingOrder = i % 7;
        r->color = TintOf(look, i);
    }
    auto renderer = engine::SoftwareRenderer::Create(kWidth, kHeight);
    engine::RenderSystem system(*renderer);
    system.RenderFrame(); // uploads the textures
    renderer->Rasterise();
    bench::MeasuredLoop measured;
    for (auto _ : state) {
        system.RenderFrame();
        renderer->Rasterise();
    }
    measured.Report(state);
}

// The same frame straight through SDL: the same textures, places, sizes, tints and drawing order.
void RenderBare(benchmark::State& state, const Look& look) {
    const int count = static_cast<int>(state.range(0));
    engine::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    // The renderer draws into the surface without owning it, so the surface has to outlive it; it
    // is freed on return, after the renderer is destroyed.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    std::vector<SDL_Texture*> textures;
    for (int t = 0; t < kTextures; ++t) {
        auto pixels = MakeTexture(t, look.textureSize);
        // SDL copies the pixels into its texture, so the source may be freed at the end of this
        // pass.
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, &pixels->Surface());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        textures.push_back(texture);
    }
    struct Draw {
        int order;
        int index;
        SDL_FRect rect;
        SDL_Color tint;
    };
    std::vector<Draw> draws;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint c = Corner(i, look.drawnSize);
        const engine::Color t = TintOf(look, i);
        // Adding a half rounds instead of cutting off: 0.5 becomes 128, not 127.
        const auto channel = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
        draws.push_back({i % 7,
                         i,
                         {c.x, c.y, static_cast<float>(look.drawnSize), static_cast<float>(look.drawnSize)},
                         {channel(t.r), channel(t.g), channel(t.b), channel(t.a)}});
    }
    // The sort is stable, so sprites of equal order keep their creation order: sprite 7 is drawn
    // after sprite 0, both in order 0.
    std::stable_sort(draws.begin(), draws.end(),
                     [](const Draw& a, const Draw& b) { return a.order < b.order; });
    const SDL_Rect source{0, 0, look.textureSize, look.textureSize};
    bench::MeasuredLoop measured;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 26, 26, 31, 255);
        SDL_RenderClear(renderer);
        for (const Draw& d : draws) {
            SDL_Texture* texture = textures[static_cast<std::size_t>(d.index % kTextures)];
            // SDL keeps the tint on the texture, not on the draw, and the sprites share four
            // textures, so it is set again before every copy or the last sprite's tint would carry
            // over.
            SDL_SetTextureColorMod(texture, d.tint.r, d.tint.g, d.tint.b);
            SDL_SetTextureAlphaMod(texture, d.tint.a);
            SDL_RenderCopyF(renderer, texture, &source, &d.rect);
        }
        // SDL may queue draws until it is told to run them; without the flush an iteration could
        // end before its pixels are drawn.
        SDL_RenderFlush(renderer);
    }
    measured.Report(state);
    // The textures go first, because destroying the renderer frees those it still has and would
    // leave these pointers dangling.
    for (SDL_Texture* t : textures)
        SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
}

void RenderOurRenderer(benchmark::State& state) {
    RenderOurs(state, kPlain);
}
void RenderBareSdlLoop(benchmark::State& state) {
    RenderBare(state, kPlain);
}
void RenderOurRendererGameCase(benchmark::State& state) {
    RenderOurs(state, kGame);
}
void RenderBareSdlLoopGameCase(benchmark::State& state) {
    RenderBare(state, kGame);
}

} // namespace

BENCHMARK(RenderOurRenderer)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderBareSdlLoop)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderOurRendererGameCase)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderBareSdlLoopGameCase)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
