#pragma once

#include "app/GameHost.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SoftwareRenderer;
}

namespace bench {

// A level as `escape run --scene NAME` plays it: the game's boot with the shipped content, the
// level's scene, a software frame of 720x1280, and frames at 60 a second. Starts from a fresh data
// folder, so every benchmark sees a first install. With `drawn`, every frame is rasterised too, as
// when something reads the pixels of each.
class HeadlessLevel {
public:
    HeadlessLevel(const std::string& scene, bool drawn);
    ~HeadlessLevel();
    HeadlessLevel(const HeadlessLevel&) = delete;
    HeadlessLevel& operator=(const HeadlessLevel&) = delete;

    // False (with `error` set) when the game did not boot into the scene.
    bool Started(std::string& error) const;
    void Frame();
    // Adds another copy of the scene's objects (its level root's children, or whole roots beside the
    // camera), so a frame has that many more objects to run and draw.
    bool AddCopyOfTheScene(std::string& error);
    // Live objects in the loaded scenes, children included.
    std::size_t ObjectCount() const;

    // The shipped levels: scenes of the project settings named "s" and a number.
    static std::vector<std::string> ShippedLevels();

private:
    std::filesystem::path data_;
    std::string scene_;
    std::unique_ptr<app::GameHost> host_;
    engine::SoftwareRenderer* pixels_ = nullptr; // the host's, when drawn
    bool started_ = false;
    std::string error_;
};

} // namespace bench
