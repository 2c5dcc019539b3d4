// One phone-sized frame of a room, drawn with and without a full-screen vignette on its camera.
#include "app/bench/MeasuredLoop.h"

#include "framework/FrameworkTypes.h"
#include "framework/effects/TLVignetteComponent.h"

#include "engine/EngineTypes.h"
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

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kProps = 30;

// Paints a square with colour ramps that wrap at 256: with seed 0, the red of column 100 is 300,
// stored as 44. When not opaque, the corner where x + y is below size / 4 is fully transparent,
// which for a 96-pixel prop is a triangle with sides of 24 pixels.
std::unique_ptr<engine::Texture> MakeTexture(int size, int seed, bool opaque) {
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Rows are stepped by pitch, which is in bytes, because a surface may pad them beyond
            // size * 4.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 3 + seed * 50);
            p[1] = static_cast<Uint8>(y * 3);
            p[2] = static_cast<Uint8>(seed * 70);
            p[3] = opaque || x + y >= size / 4 ? 255 : 0;
        }
    return engine::Texture::FromSurface(std::move(s));
}

// A backdrop over the whole frame and props of 96 pixels, as a level stage has them.
class Room {
public:
    explicit Room(bool vignette) {
        RegisterFrameworkTypes();
        backdrop_ = MakeTexture(128, 0, true);
        prop_ = MakeTexture(96, 1, false);
        sprites_.push_back(engine::Sprite::Create(*backdrop_, {0, 0, 128, 128}));
        sprites_.push_back(engine::Sprite::Create(*prop_, {0, 0, 96, 96}));
        engine::GameObject& camera = world_.CreateGameObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().localPosition = {0, 0, -10};
        // This is half the view's height, so the frame is 10 units high: 1280 / 10 gives the 128
        // pixels per unit, and 720 / 128 gives a width of 5.625 units.
        camera.AddComponent<engine::Camera>()->orthographicSize = 5; // 128 pixels per unit
        // Both variants build the same scene; only this component on the camera differs.
        if (vignette) {
            auto* effect = camera.AddComponent<TLVignetteComponent>();
            effect->m_Color = {0.02f, 0.02f, 0.06f, 0.92f};
            effect->m_Intensity = 1.2f;
            effect->m_Smooth = 0.2f;
            effect->CenterPos({0.8f, 1.2f});
        }
        Add(*sprites_[0], {0, 0}, {5.7f, 10.1f}, -1);
        // Five columns from x -2 to 2 and, by integer division, six rows: prop 29 lands at x 2 and
        // y 5 * 1.5 - 4 = 3.5. Sorting orders 0 to 29 differ for each prop and stay above the
        // backdrop's -1.
        for (int i = 0; i < kProps; ++i)
            Add(*sprites_[1], {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) * 1.5f - 4.0f},
                {1, 1}, i);
        renderer_ = engine::SoftwareRenderer::Create(kWidth, kHeight);
        system_ = std::make_unique<engine::RenderSystem>(*renderer_);
        // These one-off costs are paid here, before RunFrames starts measuring.
        world_.Frame(1.0f / 60); // starts the components
        Frame();                 // uploads the textures, makes the camera images and the fade
    }

    // Kept out of line so that callgrind can count one frame: --toggle-collect on this function.
    [[gnu::noinline]] void Frame() {
        system_->RenderFrame();
        renderer_->Rasterise();
    }

private:
    void Add(engine::Sprite& sprite, engine::Vec2 at, engine::Vec2 scale, int order) {
        engine::GameObject& go = world_.CreateGameObject("Sprite");
        go.transform().localPosition = {at.x, at.y, 0};
        go.transform().localScale = {scale.x, scale.y, 1};
        auto* r = go.AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Ref<engine::Sprite>(&sprite);
        r->sortingOrder = order;
    }

    engine::World world_;
    std::unique_ptr<engine::Texture> backdrop_, prop_;
    std::vector<std::unique_ptr<engine::Sprite>> sprites_;
    // Declared before system_, which is built on it, so that it is destroyed after it.
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    std::unique_ptr<engine::RenderSystem> system_;
};

void RunFrames(benchmark::State& state, bool vignette) {
    // Engine types are registered before the room registers the framework's and adds components.
    engine::RegisterEngineTypes();
    Room room(vignette);
    bench::MeasuredLoop measured;
    for (auto _ : state)
        room.Frame();
    measured.Report(state);
}

void VignetteFrameWithout(benchmark::State& state) {
    RunFrames(state, false);
}

void VignetteFrameWith(benchmark::State& state) {
    RunFrames(state, true);
}

} // namespace

// The difference between these two results is the vignette's share of a frame.
BENCHMARK(VignetteFrameWithout)->Unit(benchmark::kMicrosecond);
BENCHMARK(VignetteFrameWith)->Unit(benchmark::kMicrosecond);
