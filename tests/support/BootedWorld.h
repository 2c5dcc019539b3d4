#pragma once

#include "framework/FrameworkTypes.h"
#include "framework/core/TLDirector.h"

#include "engine/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The start of every test that boots the director: the engine's process-wide values as a new
// process has them (clock, input, focus, screen), the engine's and framework's types, a new
// world (which brings its own physics, live lists and machine globals), the warnings and errors
// logged, then the director booted on a content folder. Derived fixtures set `screen_` in their
// constructor and add what their layer needs around StartWorld and Boot.
class BootedWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void TearDown() override { EndWorld(); }

    void StartWorld() {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Application::SetFocused(true);
        engine::Screen::SetSize(screen_[0], screen_[1]);
        engine::Screen::ClearSafeArea();
        engine::RegisterEngineTypes();
        RegisterFrameworkTypes();
        if (!logSink_) {
            logSink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
                if (level != engine::LogLevel::Info) problems_.emplace_back(line);
            });
        }
        world_ = std::make_unique<engine::World>(engine::AssetLoader::Sources());
    }
    // Points the resources at `root` with nothing cached, and boots the director there; what the
    // boot throws reaches the caller.
    void Boot(const std::filesystem::path& root) {
        engine::Resources::SetRoot(root);
        engine::Resources::ClearCache();
        TLDirector::Initialize();
    }
    // The director shut down, the world gone, the shipped content root back, the log let go.
    void EndWorld() {
        TLDirector::Shutdown();
        world_.reset();
        engine::Resources::SetRoot("content");
        engine::Resources::ClearCache();
        if (logSink_) engine::Log::RemoveSink(logSink_);
        logSink_ = 0;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world_->Frame(kFrame);
    }

    int screen_[2] = {640, 1136};
    std::unique_ptr<engine::World> world_;
    // Warnings and errors logged by the test's worlds.
    std::vector<std::string> problems_;

private:
    int logSink_ = 0;
};

} // namespace test_support
