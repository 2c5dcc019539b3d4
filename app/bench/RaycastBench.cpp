/*
 * Times touch handling in a room full of colliders and widgets, once as whole taps through the
 * event system and once as the raycast alone. RaycastRoom builds the world, UI and raycasters from
 * a fixed random sequence, so both benchmarks query the same layout, and hands out taps from a
 * repeating grid. Each benchmark first makes 64 unmeasured rounds, one per grid point, so that
 * first-use work stays out of the measured loop. Input and screen size are global state, so only
 * one room should be alive at a time.
 */
#include "app/bench/MeasuredLoop.h"

#include "framework/input/TL2DRaycaster.h"
#include "framework/input/TLInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "engine/events/Physics2DEventRaycaster.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/UiRaycaster.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <vector>

namespace {

constexpr int kColliders = 300;
constexpr int kGraphics = 200;
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

// Counts the taps that reach it, as a prop's or a widget's click listener would.
class TapSink : public engine::Component, public engine::IPointerClickHandler {
public:
    // Shared by every sink in the process, so the tap benchmark sets it to zero after warming up.
    static inline long long clicks = 0;
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};

// A fixed pseudo-random sequence, so that runs compare.
class Lcg {
public:
    float Next() {
        // Unsigned overflow wraps by definition, so the sequence is the same on every platform
        // with 32-bit unsigned. The lowest 8 bits, which repeat soonest in such a generator, are
        // dropped, and the next 16 are scaled to 0 to 1, both ends included.
        seed_ = seed_ * 1103515245u + 12345u;
        return static_cast<float>((seed_ >> 8) & 0xffff) / 65535.0f;
    }

private:
    unsigned seed_ = 12345;
};

engine::RectTransform& UiRect(engine::World& world, const std::string& name, engine::GameObject* parent,
                              engine::Vec2 size) {
    engine::GameObject& object = world.CreateGameObject(name, parent);
    // The cast relies on ReplaceTransform returning the new transform, not the one it replaced.
    auto& rect = static_cast<engine::RectTransform&>(
        object.ReplaceTransform(std::make_unique<engine::RectTransform>()));
    rect.sizeDelta = size;
    rect.Sync();
    return rect;
}

// A room: 300 props of 0.5 to 2 units over a 10 by 18 area under the main camera, 200 widgets
// of 40 to 120 pixels over the screen, the game's input module and scene raycaster.
class RaycastRoom {
public:
    RaycastRoom() {
        // Clears the time and input that an earlier benchmark in the same process may have left
        // behind.
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::SetSize(kScreenWidth, kScreenHeight);
        world_ = std::make_unique<engine::World>();
        ui_ = engine::UiSystem::Install(*world_);
        uiRaycaster_ = std::make_unique<engine::UiRaycaster>(ui_);

        engine::GameObject& host = world_->CreateGameObject("EventSystem");
        system_ = host.AddComponent<engine::EventSystem>();
        host.AddComponent<TLInputModule>();

        engine::GameObject& camera = world_->CreateGameObject("Main Camera");
        camera.transform().localPosition = {0, 0, -10};
        // Half the view's height in units: 18 units cover 1280 pixels, which makes 18 * 720 / 1280
        // = 10.125 units across, so the props' area about fills the screen.
        camera.AddComponent<engine::Camera>()->orthographicSize = 9;
        camera.AddComponent<TL2DRaycaster>()->maxRayIntersections = 32;
        camera.AddComponent<engine::Physics2DEventRaycaster>();

        Lcg random;
        for (int i = 0; i < kColliders; ++i) {
            engine::GameObject& prop = world_->CreateGameObject(fmt::format("Prop{}", i));
            // Braced lists are evaluated left to right, so the draws are taken in the same order
            // with every compiler. Adding or moving a draw changes the whole layout after it.
            prop.transform().localPosition = {random.Next() * 10 - 5, random.Next() * 18 - 9,
                                              random.Next() * 4 - 2};
            prop.AddComponent<engine::BoxCollider2D>()->size = {0.5f + random.Next() * 1.5f,
                                                                0.5f + random.Next() * 1.5f};
            prop.AddComponent<TapSink>();
        }
        engine::RectTransform& root = UiRect(*world_, "Canvas", nullptr, {kScreenWidth, kScreenHeight});
        root.gameObject().AddComponent<engine::Canvas>()->UpdateRootRect();
        for (int i = 0; i < kGraphics; ++i) {
            const engine::Vec2 size{40 + random.Next() * 80, 40 + random.Next() * 80};
            engine::RectTransform& rect =
                UiRect(*world_, fmt::format("Widget{}", i), &root.gameObject(), size);
            // Offsets run from -360 to 360 across and from -640 to 640 vertically, so a widget
            // near the limit can hang over the screen's edge.
            rect.SetAnchoredPosition(
                {(random.Next() - 0.5f) * kScreenWidth, (random.Next() - 0.5f) * kScreenHeight});
            rect.gameObject().AddComponent<engine::Image>();
            rect.gameObject().AddComponent<TapSink>();
        }
        // One whole frame lays the UI out and syncs the colliders; the taps then run the event
        // system's step alone.
        world_->Frame(1.0f / 60);
        engine::Physics2D::SyncTransforms();
        // The centres of an 8 by 8 grid of cells of 90 by 160 pixels: tap 0 is (45, 80), tap 9 is
        // (135, 240) and tap 63 is (675, 1200).
        for (int i = 0; i < 64; ++i)
            taps_.push_back({static_cast<float>(i % 8) * 90 + 45, static_cast<float>(i / 8) * 160 + 80});
    }
    ~RaycastRoom() {
        // The UI system's handle is held until the world is gone. Left to declaration order, ui_
        // would be released before world_.
        uiRaycaster_.reset();
        world_.reset();
        ui_.reset();
        engine::Input::Reset();
    }
    RaycastRoom(const RaycastRoom&) = delete;
    RaycastRoom& operator=(const RaycastRoom&) = delete;

    engine::Vec2 NextTap() { return taps_[next_++ % taps_.size()]; }
    // The press frame, the lift frame and the first frame without a finger (records go).
    void Tap(engine::Vec2 at) {
        engine::Input::PressFinger(0, at);
        Step();
        engine::Input::ReleaseFinger(0, at);
        Step();
        Step();
    }
    engine::EventSystem& System() { return *system_; }

private:
    void Step() {
        // Queued finger events become the frame's input here, so the event system has to tick
        // afterwards to see them.
        engine::Input::BeginFrame();
        system_->Tick();
    }

    std::unique_ptr<engine::World> world_;
    std::shared_ptr<engine::UiSystem> ui_;
    std::unique_ptr<engine::UiRaycaster> uiRaycaster_;
    engine::EventSystem* system_ = nullptr;
    std::vector<engine::Vec2> taps_;
    std::size_t next_ = 0;
};

// One tap through the event system: raycast on press and on lift, events, record upkeep.
void RaycastTap300Colliders200Graphics(benchmark::State& state) {
    RaycastRoom room;
    for (int warm = 0; warm < 64; ++warm)
        room.Tap(room.NextTap());
    // The warm-up taps clicked too and must not count towards clicks_per_tap.
    TapSink::clicks = 0;

    bench::MeasuredLoop measured;
    for (auto _ : state)
        room.Tap(room.NextTap());
    // Read before the counters below are stored: storing them allocates too.
    const auto allocated = static_cast<double>(measured.Allocations());
    measured.Report(state);
    const double taps = static_cast<double>(state.iterations());
    // A tap counts as two touches, the press and the lift: 128 allocations over 64 taps would read
    // as 1 per touch.
    state.counters["allocs_per_touch"] = allocated / (2 * taps);
    state.counters["clicks_per_tap"] = static_cast<double>(TapSink::clicks) / taps;
}
BENCHMARK(RaycastTap300Colliders200Graphics);

// The raycast alone: every raycaster asked and the hits merged, as for one touch.
void RaycastAll300Colliders200Graphics(benchmark::State& state) {
    RaycastRoom room;
    engine::PointerEventData data(&room.System());
    std::vector<engine::RaycastResult> results;
    // One vector serves every round, reserved large enough that up to 256 hits fit without growing
    // it.
    results.reserve(256);
    for (int warm = 0; warm < 64; ++warm) {
        data.position = room.NextTap();
        room.System().RaycastAll(data, results);
    }
    std::size_t hits = 0;

    bench::MeasuredLoop measured;
    for (auto _ : state) {
        data.position = room.NextTap();
        room.System().RaycastAll(data, results);
        hits += results.size();
        benchmark::DoNotOptimize(results.data());
    }
    measured.Report(state);
    state.counters["hits_per_raycast"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(RaycastAll300Colliders200Graphics);

} // namespace
