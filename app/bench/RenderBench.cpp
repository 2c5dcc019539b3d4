#include "app/bench/AllocCounter.h"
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

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSpriteSize = 64;
constexpr int kTextures = 4;

// Opaque-edged sprites with a transparent corner, so blending does real work in both loops.
std::unique_ptr<engine::Texture> MakeTexture(int seed) {
    engine::SurfacePtr s(
        SDL_CreateRGBSurfaceWithFormat(0, kSpriteSize, kSpriteSize, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 4 + seed * 40);
            p[1] = static_cast<Uint8>(y * 4);
            p[2] = static_cast<Uint8>(seed * 60);
            p[3] = x + y < 16 ? 0 : 255;
        }
    return engine::Texture::FromSurface(std::move(s));
}

// The same top-left corners for both loops, spread over the frame.
SDL_FPoint Corner(int i) {
    return {static_cast<float>((i * 97) % (kWidth - kSpriteSize)),
            static_cast<float>((i * 53) % (kHeight - kSpriteSize))};
}

void RenderOurRenderer(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    std::vector<std::unique_ptr<engine::Texture>> textures;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    for (int t = 0; t < kTextures; ++t) {
        textures.push_back(MakeTexture(t));
        sprites.push_back(engine::Sprite::Create(*textures.back(), {0, 0, kSpriteSize, kSpriteSize}));
    }
    engine::GameObject& cameraObject = world.CreateGameObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().localPosition = {0, 0, -10};
    cameraObject.AddComponent<engine::Camera>()->orthographicSize = kHeight / 200.0f; // 100 pixels per unit
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = world.CreateGameObject("Sprite");
        const SDL_FPoint c = Corner(i);
        const float half = kSpriteSize / 2.0f;
        go.transform().localPosition = {(c.x + half - kWidth / 2.0f) / 100,
                                        (kHeight / 2.0f - c.y - half) / 100, 0};
        auto* r = go.AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Ref<engine::Sprite>(sprites[static_cast<std::size_t>(i % kTextures)].get());
        r->sortingOrder = i % 7;
    }
    auto renderer = engine::SoftwareRenderer::Create(kWidth, kHeight);
    engine::RenderSystem system(*renderer);
    system.RenderFrame(); // uploads the textures
    bench::AllocCounter allocations;
    for (auto _ : state)
        system.RenderFrame();
    allocations.Report(state);
}

void RenderBareSdlLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    std::vector<SDL_Texture*> textures;
    for (int t = 0; t < kTextures; ++t) {
        auto pixels = MakeTexture(t);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, &pixels->Surface());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures.push_back(texture);
    }
    std::vector<SDL_FRect> rects;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint c = Corner(i);
        rects.push_back({c.x, c.y, kSpriteSize, kSpriteSize});
    }
    const SDL_Rect source{0, 0, kSpriteSize, kSpriteSize};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 26, 26, 31, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < count; ++i)
            SDL_RenderCopyF(renderer, textures[static_cast<std::size_t>(i % kTextures)], &source,
                            &rects[static_cast<std::size_t>(i)]);
        SDL_RenderFlush(renderer);
    }
    for (SDL_Texture* t : textures)
        SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
}

} // namespace

BENCHMARK(RenderOurRenderer)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderBareSdlLoop)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
