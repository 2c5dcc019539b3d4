#include "app/bench/SceneLoadBench.h"

#include "app/bench/HeadlessLevel.h"
#include "app/bench/MeasuredLoop.h"

#include "engine/core/Scene.h"
#include "engine/render/TexturePreload.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string ScenePath(const std::string& scene) {
    return std::string(engine::AssetLoader::ScenesFolder) + scene;
}

// The game booted into the scene, so every type is registered and the content root is set.
bool Boot(benchmark::State& state, const std::string& scene, std::unique_ptr<bench::HeadlessLevel>& level) {
    level = std::make_unique<bench::HeadlessLevel>(scene, false);
    std::string error;
    if (level->Started(error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

std::unique_ptr<engine::Scene> BuildOrSkip(benchmark::State& state, const std::string& scene) {
    std::string error;
    std::unique_ptr<engine::Scene> built = engine::AssetLoader::BuildScene(scene, error);
    if (!built) state.SkipWithError(error.c_str());
    return built;
}

// Runs `work` outside both counts: the benchmark library's clock and the measured loop's
// instructions and allocations.
template <class F> void Uncounted(benchmark::State& state, bench::MeasuredLoop& measured, F&& work) {
    state.PauseTiming();
    measured.Pause();
    work();
    measured.Resume();
    state.ResumeTiming();
}

// Builds the scene from an emptied cache; with `preloaded`, the preload the game starts at the
// request (or while the win is shown) has parsed it and decoded its pictures first.
void SceneFirstLoad(benchmark::State& state, const std::string& scene, bool preloaded) {
    std::unique_ptr<bench::HeadlessLevel> level;
    if (!Boot(state, scene, level)) return;
    bench::MeasuredLoop measured;
    for (auto _ : state) {
        Uncounted(state, measured, [&] {
            engine::Resources::ClearCache();
            engine::TexturePreload::Drop();
            if (!preloaded) return;
            engine::TexturePreload::Scene(scene);
            engine::TexturePreload::Wait();
        });
        std::unique_ptr<engine::Scene> built = BuildOrSkip(state, scene);
        benchmark::DoNotOptimize(built.get());
        Uncounted(state, measured, [&] { built.reset(); });
    }
    measured.Report(state);
}

// A level's first load with nothing decoded or parsed: the scene file read and parsed, every
// texture it names decoded, its objects built.
void SceneFirstLoadCold(benchmark::State& state, const std::string& scene) {
    SceneFirstLoad(state, scene, false);
}

// The same with its textures already decoded (a preload, or the level played before): the file
// is still read and parsed, the objects built.
void SceneFirstLoadWarm(benchmark::State& state, const std::string& scene) {
    std::unique_ptr<bench::HeadlessLevel> level;
    if (!Boot(state, scene, level)) return;
    if (!BuildOrSkip(state, scene)) return; // decodes what the scene names
    const std::string path = ScenePath(scene);
    const std::string file = path + ".json";
    bench::MeasuredLoop measured;
    for (auto _ : state) {
        std::vector<std::unique_ptr<engine::GameObject>> roots;
        const auto text = engine::Resources::LoadText(path);
        const nlohmann::json document = nlohmann::json::parse(text.value_or(""));
        std::string error;
        if (!engine::AssetLoader::BuildObjects(document, file, roots, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(roots.data());
        Uncounted(state, measured, [&] { roots.clear(); });
    }
    measured.Report(state);
}

// The level's first frame as the game has it now: the preload started at the request (or while the
// win was shown) has parsed the scene and decoded its pictures; the build takes them.
void SceneFirstLoadPreloaded(benchmark::State& state, const std::string& scene) {
    SceneFirstLoad(state, scene, true);
}

// The yardstick: the JSON library's parse of the same file, its document used.
void SceneBareJsonParse(benchmark::State& state, const std::string& scene) {
    std::unique_ptr<bench::HeadlessLevel> level;
    if (!Boot(state, scene, level)) return;
    const std::string text = engine::Resources::LoadText(ScenePath(scene)).value_or("");
    bench::MeasuredLoop measured;
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
        if (document["objects"].empty()) state.SkipWithError("no objects");
        Uncounted(state, measured, [&] { document = nullptr; });
    }
    measured.Report(state);
}

} // namespace

namespace bench {

void RegisterSceneLoadBenchmarks() {
    for (const std::string& scene : HeadlessLevel::ShippedLevels()) {
        benchmark::RegisterBenchmark(("SceneFirstLoadCold/" + scene).c_str(), SceneFirstLoadCold, scene)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SceneFirstLoadWarm/" + scene).c_str(), SceneFirstLoadWarm, scene)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SceneFirstLoadPreloaded/" + scene).c_str(), SceneFirstLoadPreloaded,
                                     scene)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SceneBareJsonParse/" + scene).c_str(), SceneBareJsonParse, scene)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace bench
