/*
 * Boots the whole game without a window or sound and steps it in fixed frames, so that benchmarks
 * can run real levels. The constructor sets up the environment, boots the host and runs the first
 * frame; a failure is kept as text for Started, which callers check before stepping. Copies of the
 * scene can then be merged into the live world to make each frame heavier. The destructor takes
 * the host down before it deletes the data folder.
 */
#include "app/bench/HeadlessLevel.h"

#include "game/level/LevelScene.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <regex>

namespace bench {

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// The process id keeps simultaneous runs apart and the counter keeps levels of one process apart:
// the second level of process 4242 gets lockroom-bench-4242-2. A leftover folder of that name is
// deleted; the new one is only named here, not created.
std::filesystem::path FreshDataFolder() {
    static int runs = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("lockroom-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    std::filesystem::remove_all(folder);
    return folder;
}

std::size_t CountTree(const engine::GameObject& object) {
    std::size_t count = 1;
    for (const auto& child : object.Children())
        count += CountTree(*child);
    return count;
}

} // namespace

HeadlessLevel::HeadlessLevel(const std::string& scene, bool drawn) : data_(FreshDataFolder()), scene_(scene) {
    // SDL reads these variables when its video and audio start, so they are set before the host
    // boots; the 1 overwrites a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Application::SetHeadless(true);
    engine::Audio::UseSilent();
    app::Options options;
    options.verb = "run";
    options.dataDir = data_.string();
    options.scene = scene;
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    host_ = std::make_unique<app::GameHost>(options);
    auto renderer = engine::SoftwareRenderer::Create(kWidth, kHeight);
    // The pointer is taken before ownership moves to the host. The host gets a renderer either
    // way; a null pixels_ only tells Frame to skip rasterising.
    if (drawn) pixels_ = renderer.get();
    host_->UseRenderer(std::move(renderer));
    bool badFlag = false;
    if (!host_->Boot(error_, badFlag)) return;
    Frame(); // the scene loads at the first frame
    const engine::Scene* active = host_->World().ActiveScene();
    started_ = active && active->Name() == scene;
    if (!started_) error_ = "the game did not start in " + scene;
}

HeadlessLevel::~HeadlessLevel() {
    host_.reset();
    // The error code overload keeps a failed delete from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
}

bool HeadlessLevel::Started(std::string& error) const {
    error = error_;
    return started_;
}

void HeadlessLevel::Frame() {
    host_->Frame(kStep);
    if (pixels_) pixels_->Rasterise();
}

bool HeadlessLevel::AddCopyOfTheScene(std::string& error) {
    std::unique_ptr<engine::Scene> copy = engine::AssetLoader::BuildScene(scene_, error);
    engine::World& world = host_->World();
    engine::Scene* active = world.ActiveScene();
    if (!copy || !active) return false;
    std::vector<engine::GameObject*> roots;
    copy->GetRootGameObjects(roots);
    for (engine::GameObject* root : roots) {
        // The copy's camera stays behind and is destroyed with the copy on return.
        if (root->CompareTag("MainCamera")) continue;
        if (!root->GetComponent<LevelScene>()) {
            world.Adopt(copy->DetachRoot(*root));
            continue;
        }
        // One level root runs the level; the copy's stages join the live one.
        engine::GameObject* liveRoot = nullptr;
        for (const auto& live : active->Roots())
            if (live->GetComponent<LevelScene>()) liveRoot = live.get();
        // Each detach shortens the child list, so the front is taken until none is left instead of
        // iterating over a changing list.
        while (!root->Children().empty())
            world.Adopt(root->DetachChild(*root->Children().front()), liveRoot);
    }
    return true;
}

std::size_t HeadlessLevel::ObjectCount() const {
    std::size_t count = 0;
    for (const engine::Scene* scene : {host_->World().ActiveScene(), &host_->World().PersistentScene()})
        if (scene)
            for (const auto& root : scene->Roots())
                count += CountTree(*root);
    return count;
}

std::vector<std::string> HeadlessLevel::ShippedLevels() {
    std::string text;
    engine::Resources::SetRoot(LOCKROOM_DEFAULT_CONTENT);
    if (!engine::AtomicFile::Read(engine::Resources::Root() / app::GameHost::ProjectSettingsFile, text))
        return {};
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // list comes back empty.
    const auto settings = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> levels;
    const std::regex level("s[0-9]+");
    if (settings.is_object() && settings.contains("scenes") && settings["scenes"].is_array())
        for (const auto& scene : settings["scenes"])
            if (scene.is_string() && std::regex_match(scene.get<std::string>(), level))
                levels.push_back(scene.get<std::string>());
    return levels;
}

} // namespace bench
