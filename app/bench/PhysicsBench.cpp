#include "app/bench/MeasuredLoop.h"

#include "framework/input/ITLRaycastFilter.h"
#include "framework/input/TL2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/SortKey2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A room's worth of props: rectangles of 0.5 to 2 units over a 10 by 18 area (300 in a full room;
// 30 and 3,000 show how the cost grows), in a fixed pseudo-random layout so that runs compare.
struct Prop {
    float x, y, w, h, z;
    int order;
};
std::vector<Prop> Props(int count) {
    std::vector<Prop> props;
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    for (int i = 0; i < count; ++i)
        props.push_back({next() * 10 - 5, next() * 18 - 9, 0.5f + next() * 1.5f, 0.5f + next() * 1.5f,
                         next() * 4 - 2, static_cast<int>(next() * 10)});
    return props;
}
// Points where the taps land, mostly on something.
std::vector<engine::Vec2> TapPoints() {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 64; ++i)
        points.push_back({static_cast<float>(i % 8) * 1.2f - 4.5f, static_cast<float>(i / 8) * 2.1f - 8});
    return points;
}

void PhysicsPointQuery(benchmark::State& state) {
    engine::Time::Reset();
    auto world = std::make_unique<engine::World>();
    const std::vector<Prop> props = Props(static_cast<int>(state.range(0)));
    for (std::size_t i = 0; i < props.size(); ++i) {
        const Prop& p = props[i];
        engine::GameObject& go = world->CreateGameObject(fmt::format("Prop{}", i));
        go.transform().localPosition = {p.x, p.y, p.z};
        go.AddComponent<engine::BoxCollider2D>()->size = {p.w, p.h};
    }
    // The renderers' sorting, as the render layer would answer it.
    engine::Physics2D::SetSortKeyProvider([](const engine::GameObject& go, engine::SortKey2D& key) {
        key.sortingOrder = go.InstanceId() % 10;
        return true;
    });
    engine::Physics2D::SyncTransforms();
    const std::vector<engine::Vec2> points = TapPoints();
    std::vector<engine::Collider2D*> hits;
    hits.reserve(64);
    std::size_t i = 0, found = 0;

    bench::MeasuredLoop measured;
    for (auto _ : state) {
        found += static_cast<std::size_t>(
            engine::Physics2D::OverlapPointAll(points[i++ % points.size()], hits, 32));
        benchmark::DoNotOptimize(hits.data());
    }
    measured.Report(state);
    state.counters["hits_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    world.reset();
}
BENCHMARK(PhysicsPointQuery)->Arg(30)->Arg(300)->Arg(3000);

// A tap's scene raycast as the game makes it: the main camera's TL2DRaycaster (screen to world,
// the point query, the clip planes, each hit's raycast filters) over props that carry a collider,
// a component that takes taps and, one in four, a filter that lets the tap through.
class TapTaker : public engine::Component {};
class PassThrough : public engine::Component, public ITLRaycastFilter {
public:
    bool IsRaycastValid() override { return false; }
};

void SceneRaycast(benchmark::State& state) {
    engine::Time::Reset();
    engine::Physics2D::Reset();
    engine::Screen::SetSize(720, 1280);
    auto world = std::make_unique<engine::World>();
    engine::GameObject& camera = world->CreateGameObject("Main Camera");
    camera.transform().localPosition = {0, 0, -10};
    camera.AddComponent<engine::Camera>()->orthographicSize = 9;
    auto* raycaster = camera.AddComponent<TL2DRaycaster>();
    raycaster->maxRayIntersections = 32;
    const std::vector<Prop> props = Props(static_cast<int>(state.range(0)));
    for (std::size_t i = 0; i < props.size(); ++i) {
        const Prop& p = props[i];
        engine::GameObject& go = world->CreateGameObject(fmt::format("Prop{}", i));
        go.transform().localPosition = {p.x, p.y, p.z};
        go.AddComponent<engine::BoxCollider2D>()->size = {p.w, p.h};
        go.AddComponent<TapTaker>();
        if (i % 4 == 0) go.AddComponent<PassThrough>();
    }
    engine::Physics2D::SetSortKeyProvider([](const engine::GameObject& go, engine::SortKey2D& key) {
        key.sortingOrder = go.InstanceId() % 10;
        return true;
    });
    world->Frame(1.0f / 60);
    engine::Physics2D::SyncTransforms();
    std::vector<engine::Vec2> taps;
    for (const engine::Vec2 p : TapPoints()) { // the other benchmarks' points, on the screen
        const engine::Vec3 s = camera.GetComponent<engine::Camera>()->WorldToScreenPoint({p.x, p.y, 0});
        taps.push_back({s.x, s.y});
    }
    std::vector<engine::RaycastHit2D> hits;
    hits.reserve(64);
    for (const engine::Vec2 t : taps) // the filters are looked up once, as in a room tapped before
        raycaster->Raycast(t, hits);
    hits.clear();
    std::size_t i = 0, found = 0;

    bench::MeasuredLoop measured;
    for (auto _ : state) {
        raycaster->Raycast(taps[i++ % taps.size()], hits);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
        hits.clear();
    }
    measured.Report(state);
    state.counters["hits_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    world.reset();
    engine::Physics2D::Reset();
}
BENCHMARK(SceneRaycast)->Arg(30)->Arg(300)->Arg(3000);

// The floor it is held to: the same rectangles in a plain array, every one tested, the hits
// sorted by the same keys.
void PhysicsBruteForce(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<Prop> props = Props(count);
    struct Hit {
        engine::SortKey2D key;
        int index;
    };
    std::vector<Hit> hits;
    hits.reserve(static_cast<std::size_t>(count));
    std::vector<int> out;
    out.reserve(64);
    const std::vector<engine::Vec2> points = TapPoints();
    std::size_t i = 0, found = 0;

    bench::MeasuredLoop measured;
    for (auto _ : state) {
        const engine::Vec2 q = points[i++ % points.size()];
        hits.clear();
        for (int k = 0; k < count; ++k) {
            const Prop& p = props[static_cast<std::size_t>(k)];
            if (q.x >= p.x - p.w * 0.5f && q.x <= p.x + p.w * 0.5f && q.y >= p.y - p.h * 0.5f &&
                q.y <= p.y + p.h * 0.5f)
                hits.push_back({{0, k % 10, p.z}, k});
        }
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            if (a.key.InFrontOf(b.key)) return true;
            if (b.key.InFrontOf(a.key)) return false;
            return a.index < b.index;
        });
        out.clear();
        for (std::size_t h = 0; h < hits.size() && h < 32; ++h)
            out.push_back(hits[h].index);
        found += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    measured.Report(state);
    state.counters["hits_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(PhysicsBruteForce)->Arg(30)->Arg(300)->Arg(3000);

// One frame of a finger dragging across the screen: queue a move, make it the frame's input,
// read the touch back. After warming up, nothing may allocate.
void InputTouchSteadyState(benchmark::State& state) {
    engine::Input::Reset();
    engine::Input::PressFinger(0, {100, 100});
    engine::Input::PressFinger(1, {300, 300});
    engine::Input::BeginFrame();
    float x = 100, sink = 0;

    bench::MeasuredLoop measured;
    for (auto _ : state) {
        x = x > 600 ? 100 : x + 1;
        engine::Input::MoveFinger(0, {x, 100});
        engine::Input::MoveFinger(1, {x, 300});
        engine::Input::BeginFrame();
        for (int t = 0; t < engine::Input::TouchCount(); ++t)
            sink += engine::Input::GetTouch(t).position.x;
    }
    measured.Report(state);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * 2);
    engine::Input::Reset();
}
BENCHMARK(InputTouchSteadyState);

// Taps: press and release between two frames, each seen in its own frame.
void InputTapSteadyState(benchmark::State& state) {
    engine::Input::Reset();
    engine::Input::BeginFrame();
    int began = 0;

    bench::MeasuredLoop measured;
    for (auto _ : state) {
        engine::Input::PressFinger(0, {10, 10});
        engine::Input::ReleaseFinger(0, {10, 10});
        engine::Input::BeginFrame();
        began += engine::Input::TouchCount();
        engine::Input::BeginFrame();
    }
    measured.Report(state);
    benchmark::DoNotOptimize(began);
    engine::Input::Reset();
}
BENCHMARK(InputTapSteadyState);

} // namespace
