#pragma once

#include "app/Options.h"

#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Renderer;
class RenderSystem;
class UiRaycaster;
class UiSystem;
class Tweens;
class World;
} // namespace engine

class TLDesktopAdsAdapter;

namespace app {

// The game as a process runs it: the content folder, the platform settings, the world and
// the director's boot. Headless runs and the window both drive it frame by frame.
class GameHost {
public:
    static constexpr const char* ProjectSettingsFile = "ProjectSettings.json";

    explicit GameHost(const Options& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Reads the project settings, boots the director and asks for the first scene.
    // False with `error` set when the game cannot start; `badFlag` tells a bad option apart.
    bool Boot(std::string& error, bool& badFlag);
    // Boot for a verb: 0 when the game started, else the exit code (2 for a bad option, 1 when the
    // game cannot start) after printing the reason on standard error.
    int BootOrExitCode();
    void Frame(float seconds);
    // The application's quit notification, once, before the world ends.
    void Quit();

    // When the picture is drawn: every frame, or only when a shot asks for it (runs that look at
    // the game only now and then: the frames between cost no drawing). Text is measured with the
    // real fonts either way.
    enum class Drawing { EveryFrame, OnDemand };
    // Draws through `renderer` from now on (the window's, or the software one).
    void UseRenderer(std::unique_ptr<engine::Renderer> renderer, Drawing drawing = Drawing::EveryFrame);
    // Draws the current picture again, the world not moved on (a new window's first picture).
    void Redraw();
    // Writes the current picture as a PNG; false with an error line when it cannot.
    bool SaveShot(const std::string& path);
    // The current picture in RGBA32; null when this run draws nothing.
    engine::SurfacePtr Snapshot();

    engine::World& World() { return *world_; }
    // The desktop stand-in of the ad network, unless the run uses another back end.
    const std::shared_ptr<TLDesktopAdsAdapter>& DesktopAds() const { return desktopAds_; }
    const std::vector<std::string>& Scenes() const { return scenes_; }

private:
    bool ReadProjectSettings(std::string& error);
    void SetUpAds();

    Options options_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::Tweens> tweens_;
    std::unique_ptr<engine::Animation> animation_;
    std::shared_ptr<engine::UiSystem> ui_;
    std::unique_ptr<engine::UiRaycaster> uiRaycaster_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::shared_ptr<engine::RenderSystem> render_;
    std::vector<std::string> scenes_;
    std::shared_ptr<TLDesktopAdsAdapter> desktopAds_;
    bool quitSent_ = false;
};

} // namespace app
