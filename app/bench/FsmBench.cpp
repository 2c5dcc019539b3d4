#include "app/bench/CountingComponent.h"
#include "app/bench/MeasuredLoop.h"
#include "app/bench/PlainTicker.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmAction.h"
#include "engine/fsm/StateMachine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kMachines = 1000;

// An action that stays running and does a little work every frame.
class CountingAction : public engine::FsmAction {
public:
    int count = 0;
    void OnUpdate() override { ++count; }
};

// A world with 1,000 objects, each with a machine whose one state runs a CountingAction.
struct MachineWorld {
    engine::World world;
    std::vector<engine::StateMachine*> machines;
    std::vector<engine::Component*> components;

    explicit MachineWorld(int count = kMachines) {
        engine::Time::Reset();
        for (int i = 0; i < count; ++i) {
            auto* m = world.CreateGameObject("Obj").AddComponent<engine::StateMachine>();
            m->AddState("Run").Add<CountingAction>();
            machines.push_back(m);
            components.push_back(m);
        }
        world.Frame(1.0f / 60); // start the machines; steady from here on
    }
};

// The machines' update step, called as the world calls it (a virtual Update per component).
void FsmUpdate1000(benchmark::State& state) {
    MachineWorld w(static_cast<int>(state.range(0)));
    bench::MeasuredLoop measured;
    for (auto _ : state)
        for (engine::Component* c : w.components)
            c->Update();
    measured.Report(state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FsmUpdate1000)->Arg(kMachines)->Arg(16);

// The floor: 1,000 plain virtual calls doing the same work, each a real indirect call.
void PlainVirtualCalls1000(benchmark::State& state) {
    std::vector<std::unique_ptr<bench::PlainTicker>> objects;
    std::vector<bench::PlainTicker*> calls;
    for (int i = 0; i < state.range(0); ++i) {
        objects.push_back(bench::PlainTicker::MakeCounting());
        calls.push_back(objects.back().get());
    }
    bench::MeasuredLoop measured;
    for (auto _ : state)
        for (bench::PlainTicker* p : calls)
            p->Tick();
    measured.Report(state);
    benchmark::DoNotOptimize(calls.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainVirtualCalls1000)->Arg(kMachines)->Arg(16);

// A second floor: 1,000 components whose virtual Update does the same work, laid out in memory
// as the machines are (one object each, made by the world).
void PlainComponentUpdates1000(benchmark::State& state) {
    engine::Time::Reset();
    engine::World world;
    std::vector<engine::Component*> components;
    for (int i = 0; i < state.range(0); ++i)
        components.push_back(&bench::AddCountingComponent(world.CreateGameObject("Obj")));
    world.Frame(1.0f / 60);
    bench::MeasuredLoop measured;
    for (auto _ : state)
        for (engine::Component* c : components)
            c->Update();
    measured.Report(state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainComponentUpdates1000)->Arg(kMachines)->Arg(16);

// A whole world frame with the 1,000 machines (for scale: it includes the world's own walk).
void FsmWorldFrame1000(benchmark::State& state) {
    MachineWorld w;
    bench::MeasuredLoop measured;
    for (auto _ : state)
        w.world.Frame(1.0f / 60);
    measured.Report(state);
    state.SetItemsProcessed(state.iterations() * kMachines);
}
BENCHMARK(FsmWorldFrame1000);

// How the machines' registry grows: a room of N objects with a machine each is made, started,
// reached by one broadcast and destroyed with its root (the world's destroy pass), as a level's
// room goes, every iteration. Linear when a machine joins and leaves the live list in constant
// time.
void FsmCreateDestroy(benchmark::State& state) {
    engine::Time::Reset();
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    int reached = 0;
    bench::MeasuredLoop measured;
    for (auto _ : state) {
        engine::GameObject& room = world.CreateGameObject("Room");
        for (int i = 0; i < count; ++i)
            world.CreateGameObject("Obj", &room)
                .AddComponent<engine::StateMachine>()
                ->AddState("Run")
                .Add<CountingAction>();
        world.Frame(1.0f / 60);
        reached += engine::StateMachine::Broadcast("Ping");
        world.Destroy(room);
        world.Frame(1.0f / 60);
    }
    measured.Report(state);
    benchmark::DoNotOptimize(reached);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FsmCreateDestroy)->Arg(1000)->Arg(10000);

// One broadcast reaching N started machines (an event none of them takes a transition on).
void FsmBroadcast(benchmark::State& state) {
    MachineWorld w(static_cast<int>(state.range(0)));
    int reached = 0;
    bench::MeasuredLoop measured;
    for (auto _ : state)
        reached += engine::StateMachine::Broadcast("Ping");
    measured.Report(state);
    benchmark::DoNotOptimize(reached);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FsmBroadcast)->Arg(1000)->Arg(10000);

} // namespace
