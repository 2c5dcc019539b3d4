/*
 * Times one update of a schedule holding 10,000 entries against a plain loop making the same calls
 * through std::function. Both cases add one frame's length to a float in each object, so the gap
 * between them is what the schedule adds.
 */
#include "app/bench/MeasuredLoop.h"
#include "framework/core/TLSchedule.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

constexpr int kEntries = 10000;
constexpr float kFrame = 1.0f / 60;

struct Ticker : TLIdentity {
    float total = 0;
    void Tick(float dlt) { total += dlt; }
};

void ScheduleTick10k(benchmark::State& state) {
    std::vector<Ticker> tickers(kEntries);
    // Declared after the tickers, so it is destroyed first, while the objects its entries point to
    // still exist.
    TLSchedule schedule;
    for (Ticker& t : tickers)
        schedule.AddScheduleEntry(TLLoopHandler::Bind<&Ticker::Tick>(&t), &t, false);
    schedule.Update(kFrame); // the one sort after the adds

    bench::MeasuredLoop measured;
    for (auto _ : state)
        schedule.Update(kFrame);
    measured.Report(state);
    benchmark::DoNotOptimize(tickers.data());
    // One item is one Tick call, so the reported rate compares directly with the floor's.
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(ScheduleTick10k);

// The floor: the same work through a plain loop over std::function.
void ScheduleDirectCalls10k(benchmark::State& state) {
    std::vector<Ticker> tickers(kEntries);
    std::vector<std::function<void(float)>> calls;
    calls.reserve(kEntries);
    for (Ticker& t : tickers)
        calls.emplace_back([&t](float dlt) { t.Tick(dlt); });

    bench::MeasuredLoop measured;
    for (auto _ : state) {
        for (const auto& call : calls)
            call(kFrame);
    }
    measured.Report(state);
    benchmark::DoNotOptimize(tickers.data());
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(ScheduleDirectCalls10k);

} // namespace
