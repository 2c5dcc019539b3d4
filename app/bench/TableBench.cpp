/*
 * Compares loading a 10,000-row table through a configuration manager with a bare parse of the
 * same JSON. The text is generated once, on first use, and both cases fetch it before their loop
 * starts, so building it is not timed. Rows become typed records with ID as their key in the first
 * case and stay a JSON document in the second.
 */
#include "framework/core/CCfg1KeyMgrTemplate.h"

#include "app/bench/MeasuredLoop.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

struct BenchItemVo : ITabItemWith1Key<std::int32_t> {
    std::int32_t ID = 0;
    std::string IconUrl;
    bool IsUse = false;
    std::vector<std::int32_t> CombineIds;
    std::vector<std::string> UseTarget;
    std::map<std::string, std::string> LangTxt;

    std::int32_t GetKey1() const override { return ID; }
    // Pairs each JSON key with the member it fills; the names must match the keys that TableText
    // writes into its rows.
    static constexpr auto TabFields() {
        return std::to_array<TabField<BenchItemVo>>({{"ID", &BenchItemVo::ID},
                                                     {"IconUrl", &BenchItemVo::IconUrl},
                                                     {"IsUse", &BenchItemVo::IsUse},
                                                     {"CombineIds", &BenchItemVo::CombineIds},
                                                     {"UseTarget", &BenchItemVo::UseTarget},
                                                     {"LangTxt", &BenchItemVo::LangTxt}});
    }
};

class BenchItemVoCfgMgr : public CCfg1KeyMgrTemplate<BenchItemVoCfgMgr, std::int32_t, BenchItemVo> {
public:
    static constexpr std::string_view TableName = "BenchItemCfg";
};

constexpr int kRows = 10000;

// Rows shaped like the game's item table: a key, a string, a flag, two arrays and a language dictionary.
const std::string& TableText() {
    static const std::string text = [] {
        std::string out = "[\n";
        for (int i = 0; i < kRows; ++i) {
            // The comma goes before every row but the first, since JSON allows none after the
            // last.
            if (i > 0) out += ",\n";
            // Doubled braces print as single ones. Row 3 gets item_icon_00003, IsUse false,
            // CombineIds [4, 21, 39] and the targets door_3 and drawer_3.
            out += fmt::format(
                R"({{"ID": {0}, "IconUrl": "Items/item_icon_{0:05}", "IsUse": {1}, )"
                R"("CombineIds": [{2}, {3}, {4}], "UseTarget": ["door_{0}", "drawer_{5}"], )"
                R"("LangTxt": {{"zh-cn": "物品{0}", "zh-hk": "物品{0}", "en": "Item number {0}", )"
                R"("jp": "アイテム{0}", "ko": "아이템{0}"}}}})",
                i, i % 2 == 0 ? "true" : "false", i + 1, i * 7 % 1000, i * 13 % 500, i % 17);
        }
        out += "\n]\n";
        return out;
    }();
    return text;
}

void TableLoad10kRows(benchmark::State& state) {
    const std::string& text = TableText();
    bench::MeasuredLoop measured;
    for (auto _ : state) {
        // A new manager in each pass makes every load start from an empty table; its destruction
        // is timed too.
        BenchItemVoCfgMgr mgr;
        const bool loaded = mgr.Init(text);
        benchmark::DoNotOptimize(loaded);
        // IDs run from 0 to 9999 without repeats, so a full load holds exactly kRows items.
        if (!loaded || mgr.ItemTable().size() != static_cast<std::size_t>(kRows))
            state.SkipWithError("bad load");
    }
    measured.Report(state);
    // Both factors are widened before the multiplication, so the byte total is computed in 64
    // bits.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(TableLoad10kRows)->Unit(benchmark::kMillisecond);

// The yardstick: the JSON library's own parse of the same text into its document.
void TableBareJsonParse10kRows(benchmark::State& state) {
    const std::string& text = TableText();
    bench::MeasuredLoop measured;
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    measured.Report(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(TableBareJsonParse10kRows)->Unit(benchmark::kMillisecond);

} // namespace
