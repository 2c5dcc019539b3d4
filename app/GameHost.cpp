#include "app/GameHost.h"

#include "app/AppTypes.h"

#include "channels/consent/UserXY.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/TLDirector.h"
#include "game/GameTypes.h"
#include "game/launch/Welcome.h"
#include "sdk/AdsDebug.h"
#include "sdk/AdsUtils.h"
#include "sdk/KHADSManager.h"
#include "sdk/TLDesktopAdsAdapter.h"
#include "sdk/adapters/KHPluginSDKUtil.h"
#include "sdk/ads/Loom.h"
#include "sdk/ads/TLAdsManager.h"
#include "sdk/plugin/TLPluginSDKDesktop.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "engine/EngineTypes.h"
#include "engine/anim/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/events/UiRaycaster.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/JavaVm.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePreload.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FsmDisplayHooks.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/UiSystem.h"

#include <nlohmann/json.hpp>

#if defined(__ANDROID__)
#include <SDL_system.h>
#endif

#include <iostream>

#ifndef LOCKROOM_DEFAULT_CONTENT
#define LOCKROOM_DEFAULT_CONTENT "content"
#endif

namespace app {

namespace {

// On a phone the activity's VM carries the plugin SDK and the dialog library; a desktop has none.
void AttachJavaBridge() {
#if defined(__ANDROID__)
    if (engine::JavaVm::Available()) return;
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    if (env && env->GetJavaVM(&vm) == JNI_OK) engine::JavaVm::Attach(vm);
#endif
}

} // namespace

GameHost::GameHost(const Options& options) : options_(options) {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Application::ResetQuit();
    // A run starts without ads until its SDK or --ads sets a back end, and with no video pending.
    KHADSManager::Init(nullptr);
    KHADSManager::ResetAdsIDs();
    AdsUtils::SP().Reset();
    // The native side starts over too: no system, no units, nothing queued, nothing told yet.
    TLPluginSDKMgr::Reset();
    TLAdsManager::SP().Restart();
    Loom::Clear();
    KHPluginSDKUtil::SetAdsStandIn(nullptr);
    TLPluginSDKDesktop::SetChannelName(options.channel.empty() ? TLPluginSDKDesktop::DefaultChannelName
                                                               : options.channel);
    Welcome::isFirst = true;
    UserXY::init_TLPluginSDK = false;
    engine::Resources::SetRoot(options.content.empty() ? LOCKROOM_DEFAULT_CONTENT : options.content);
    if (!options.dataDir.empty()) engine::Platform::SetPersistentDataPath(options.dataDir);
    engine::PlayerPrefs::Reload();
    if (!options.lang.empty()) engine::Platform::SetSystemLanguageCode(options.lang);
    if (options.seed) engine::Random::Seed(*options.seed);
    engine::Screen::SetSize(options.screenWidth, options.screenHeight);
    engine::RegisterEngineTypes();
    RegisterFrameworkTypes();
    RegisterGameTypes();
    RegisterAppTypes();
    engine::WorldSources sources = engine::AssetLoader::Sources();
    sources.preloadScene = &engine::TexturePreload::Scene; // decoded while the request's frame ends
    world_ = std::make_unique<engine::World>(std::move(sources));
    // What the Java side's threads hand over runs at the start of each frame.
    engine::MainThreadQueue::MarkMainThread();
    engine::MainThreadQueue::Install(*world_);
    AttachJavaBridge();
    tweens_ = std::make_unique<engine::Tweens>();
    tweens_->Install(*world_);
    animation_ = std::make_unique<engine::Animation>();
    animation_->Install(*world_);
    engine::Physics2D::Install(*world_);
    // Taps hit what is drawn in front: colliders sort by their object's renderer.
    engine::Physics2D::SetSortKeyProvider([](const engine::GameObject& object, engine::SortKey2D& key) {
        auto* renderer = object.GetComponent<engine::RenderComponent>();
        if (!renderer) return false;
        key.sortingLayerValue = renderer->SortingLayerValue();
        key.sortingOrder = renderer->sortingOrder;
        key.z = object.transform().Position().z;
        return true;
    });
    // The UI lays itself out in the render phase, before anything draws.
    ui_ = engine::UiSystem::Install(*world_);
    engine::FsmDisplayHooks::Install();
    // Pointer events: the event system's step, and the UI as a raycaster above the world. The
    // event system and its one input module live on the director's host (TLDirector), and the
    // scene raycaster joins each main camera when its scene becomes active.
    engine::EventSystem::Install(*world_);
    uiRaycaster_ = std::make_unique<engine::UiRaycaster>(ui_);
}

GameHost::~GameHost() {
    Quit();
    TLDirector::Shutdown();
    render_.reset();
    world_.reset();
    renderer_.reset();
    uiRaycaster_.reset();
    ui_.reset();
    tweens_.reset();
    animation_.reset();
    // The run is over: nothing may reach its ads back end or its SDK any more.
    KHADSManager::Init(nullptr);
    KHPluginSDKUtil::SetAdsStandIn(nullptr);
    TLPluginSDKMgr::Reset();
}

bool GameHost::ReadProjectSettings(std::string& error) {
    const auto file = engine::Resources::Root() / ProjectSettingsFile;
    std::string text;
    if (!engine::AtomicFile::Read(file, text)) {
        error = "cannot read " + file.string() + " (is --content the game's content folder?)";
        return false;
    }
    const auto settings = nlohmann::json::parse(text, nullptr, false);
    if (!settings.is_object() || !settings.contains("scenes") || !settings["scenes"].is_array() ||
        settings["scenes"].empty()) {
        error = file.string() + ": expected an object with a non-empty \"scenes\" array";
        return false;
    }
    for (const auto& scene : settings["scenes"]) {
        if (!scene.is_string()) {
            error = file.string() + ": \"scenes\" holds a non-string " + scene.dump();
            return false;
        }
        scenes_.push_back(scene.get<std::string>());
    }
    if (auto id = settings.find("packageIdentifier"); id != settings.end()) {
        if (!id->is_string() || !engine::Platform::IsValidPackageIdentifier(id->get<std::string>())) {
            error = file.string() + ": \"packageIdentifier\" " +
                    id->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                    " is not a package identifier such as \"com.lockroom.escape\" (dot-separated parts of "
                    "letters, "
                    "digits and underscores, each starting with a letter)";
            return false;
        }
        engine::Platform::SetPackageIdentifier(id->get<std::string>());
    }
    return true;
}

bool GameHost::Boot(std::string& error, bool& badFlag) {
    badFlag = false;
    if (!ReadProjectSettings(error)) return false;
    if (!options_.scene.empty() && !engine::AssetLoader::SceneExists(options_.scene)) {
        error = "--scene " + options_.scene + ": no such scene in " + engine::Resources::Root().string() +
                "/Scenes";
        badFlag = true;
        return false;
    }
    if (engine::Trace::Enabled())
        engine::Trace::Emit("boot", {{"content", engine::Resources::Root().string()}});
    try {
        TLDirector::Initialize();
    } catch (const TLBootError& e) {
        engine::Log::Error(e.what());
        error = e.what();
        return false;
    }
    SetUpAds();
    world_->LoadScene(options_.scene.empty() ? scenes_.front() : options_.scene);
    return true;
}

// After the director's boot, so that nothing the start-up sets replaces the run's choice; the
// SDK's delayed ads step hands the same stand-in over again. A phone's ads are the native SDK's.
void GameHost::SetUpAds() {
    if (engine::JavaVm::Available()) return;
    std::shared_ptr<IADSAdapter> standIn;
    if (options_.ads == "debug") {
        standIn = std::make_shared<AdsDebug>();
    } else {
        const auto mode = TLDesktopAdsAdapter::ModeFromName(options_.ads);
        desktopAds_ = std::make_shared<TLDesktopAdsAdapter>(mode.value_or(TLDesktopAdsMode::Ready));
        standIn = desktopAds_;
    }
    KHPluginSDKUtil::SetAdsStandIn(standIn);
    KHADSManager::Init(standIn);
}

int GameHost::BootOrExitCode() {
    std::string error;
    bool badFlag = false;
    if (Boot(error, badFlag)) return 0;
    std::cerr << "error: " << error << '\n';
    return badFlag ? 2 : 1;
}

void GameHost::Frame(float seconds) {
    world_->Frame(seconds);
}

void GameHost::UseRenderer(std::unique_ptr<engine::Renderer> renderer, Drawing drawing) {
    render_.reset();
    renderer_ = std::move(renderer);
    if (!renderer_) return;
    render_ = drawing == Drawing::EveryFrame ? engine::RenderSystem::Install(*world_, *renderer_)
                                             : std::make_shared<engine::RenderSystem>(*renderer_);
    render_->AddPass(std::make_shared<engine::UiRenderPass>(ui_));
}

void GameHost::Redraw() {
    if (render_) render_->RenderFrame();
}

engine::SurfacePtr GameHost::Snapshot() {
    if (!renderer_ || !render_) return nullptr;
    render_->RenderFrame();
    return renderer_->ReadPixels();
}

bool GameHost::SaveShot(const std::string& path) {
    if (!renderer_ || !render_) {
        engine::Log::Error("cannot write " + path + ": this run draws nothing");
        return false;
    }
    render_->RenderFrame();
    return renderer_->SavePng(path);
}

void GameHost::Quit() {
    if (quitSent_ || !world_) return;
    quitSent_ = true;
    world_->SendApplicationQuit();
}

} // namespace app
