/*
 * Measures what it costs to raise one event to 1, 10 or 100 listeners through the event manager,
 * by text or by interned tag, against calling the same handlers directly. Every handler adds to a
 * sum local to the benchmark, so the work per listener is equal and the difference is the
 * manager's own.
 */
#include "app/bench/MeasuredLoop.h"
#include "framework/core/TLEventManager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kTag = "PickUpItem";
// About as many tags as the game registers, so the lookup is not into a one-entry map.
constexpr int kOtherTags = 50;

const std::array<engine::Variant, 2>& Args() {
    static const std::array<engine::Variant, 2> args{std::int32_t{1001}, "key"};
    return args;
}

// The handler holds a reference to sink, so sink must outlive whatever stores the handler.
TLEventHandler CountingListener(std::size_t& sink) {
    return [&sink](const std::string& tag, TLEventArgs args) { sink += tag.size() + args.size(); };
}

// A raise by the tag's text (as content raises), or by the tag interned once (as code may).
void Raise(benchmark::State& state, bool interned) {
    const auto listeners = static_cast<std::size_t>(state.range(0));
    std::size_t sink = 0;
    TLEventManager bus;
    // Slot 0 owns all the other tags' listeners and each measured listener has its own slot after
    // it. The vector is sized once because the bus is given addresses of its elements, which
    // growth would move.
    std::vector<TLIdentity> owners(listeners + 1);
    for (int i = 0; i < kOtherTags; ++i)
        bus.AddEvent(fmt::format("OtherTag{}", i), CountingListener(sink), &owners[0]);
    for (std::size_t i = 0; i < listeners; ++i)
        bus.AddEvent(kTag, CountingListener(sink), &owners[i + 1]);

    const TLEventArgs args = Args();
    const TLEventTag tag(kTag);

    // Opened after the registrations, which are set-up and not part of a raise.
    bench::MeasuredLoop measured;
    if (interned)
        for (auto _ : state)
            bus.ExecuteEvent(tag, args);
    else
        for (auto _ : state)
            bus.ExecuteEvent(kTag, args);
    measured.Report(state);
    benchmark::DoNotOptimize(sink);
    // One item is one listener call: 1,000 iterations with 100 listeners make 100,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void EventRaise(benchmark::State& state) {
    Raise(state, false);
}
BENCHMARK(EventRaise)->Arg(1)->Arg(10)->Arg(100);

void EventRaiseInterned(benchmark::State& state) {
    Raise(state, true);
}
BENCHMARK(EventRaiseInterned)->Arg(1)->Arg(10)->Arg(100);

// The floor: the same listeners called straight from a vector.
void EventDirectCalls(benchmark::State& state) {
    const auto listeners = static_cast<std::size_t>(state.range(0));
    std::size_t sink = 0;
    const std::string tag(kTag);
    std::vector<TLEventHandler> handlers(listeners, CountingListener(sink));
    const TLEventArgs args = Args();

    bench::MeasuredLoop measured;
    for (auto _ : state) {
        for (const TLEventHandler& handler : handlers)
            handler(tag, args);
    }
    measured.Report(state);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventDirectCalls)->Arg(1)->Arg(10)->Arg(100);

} // namespace
