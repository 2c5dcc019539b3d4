#include "game/core/UserData.h"

#include "framework/core/TLSaveData.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

#include "app/bench/MeasuredLoop.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kLevels = 500;
constexpr const char* kFile = "UserData.tellar";

// A player far into the game: every level open or passed, some hints and answers used.
const UserData& LongRecord() {
    static const UserData record = [] {
        UserData data;
        data.IsFirst = false;
        data.IsGuide = true;
        for (int i = 1; i <= kLevels; ++i) {
            const std::string id = "s" + std::to_string(i);
            data.Levels.emplace(id,
                                UserLevelData{id, i < kLevels ? UserLevelData::Passed : UserLevelData::Open,
                                              i % 3 == 0, i % 7 == 0});
        }
        for (int i = 1; i <= 60; ++i)
            data.Achievements.push_back(i);
        return data;
    }();
    return record;
}

// A data folder of this process's own, made once and left to the system's temporary cleanup.
const std::filesystem::path& BenchFolder() {
    static const std::filesystem::path folder = [] {
        auto dir =
            std::filesystem::temp_directory_path() / ("lockroom-savebench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return folder;
}

// What the game does on every save: serialise, encrypt, replace the file atomically.
void SaveRecord500Levels(benchmark::State& state) {
    engine::Platform::SetPersistentDataPath(BenchFolder());
    TLSaveData::SP().Init("com.lockroom.escape");
    const UserData& record = LongRecord();
    bench::MeasuredLoop measured;
    for (auto _ : state)
        TLSaveData::SP().WriteData(kFile, record.ToJsonText());
    measured.Report(state);
    const auto bytes = std::filesystem::file_size(BenchFolder() / kFile);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(SaveRecord500Levels)->Unit(benchmark::kMicrosecond);

// Start-up with a record of 100,000 levels: the text parsed back into the record, order kept.
// Levels once went through a map that searched every member on each insert (25 s here).
void LoadRecord100000Levels(benchmark::State& state) {
    static const std::string text = [] {
        UserData data;
        for (int i = 100000; i >= 1; --i) {
            const std::string id = "s" + std::to_string(i);
            data.Levels.emplace(id, UserLevelData{id, UserLevelData::Passed, false, false});
        }
        return data.ToJsonText();
    }();
    for (auto _ : state)
        benchmark::DoNotOptimize(UserData::FromJsonText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LoadRecord100000Levels)->Unit(benchmark::kMillisecond);

// The floor: the same number of bytes written plainly, in place, without a flush to disk.
void PlainWriteOfTheSameBytes(benchmark::State& state) {
    const std::string bytes(LongRecord().ToJsonText().size(), 'x');
    const auto path = BenchFolder() / "plain.bin";
    bench::MeasuredLoop measured;
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    measured.Report(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(PlainWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// Between the two: the atomic replacement alone, so the cost of the cipher and of the disk
// flush can be told apart.
void AtomicWriteOfTheSameBytes(benchmark::State& state) {
    const std::string bytes(LongRecord().ToJsonText().size(), 'x');
    const auto path = BenchFolder() / "atomic.bin";
    bench::MeasuredLoop measured;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::AtomicFile::Write(path, bytes));
    measured.Report(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(AtomicWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

} // namespace
