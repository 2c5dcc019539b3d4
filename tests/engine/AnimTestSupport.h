#pragma once

#include "engine/EngineTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/IAnimatedGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeBuilder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace animtest {

// Records the animation events it receives, "Name(argument)", and can react to one.
class Recorder : public engine::Component {
public:
    std::vector<std::string> calls;
    std::function<void(const std::string&)> reaction;

    void OnHalf(const std::string& text) { Record("OnHalf(" + text + ")"); }
    void OnDone() { Record("OnDone()"); }
    void OnBlink(std::int32_t count) { Record("OnBlink(" + std::to_string(count) + ")"); }
    void OnAny(engine::Variant value) { Record("OnAny(" + value.ToString() + ")"); }

private:
    void Record(const std::string& call) {
        calls.push_back(call);
        if (reaction) reaction(call);
    }
};

// A drawn thing that is not a sprite renderer: what a UI image will be to the clips.
class Graphic : public engine::Component, public engine::IAnimatedGraphic {
public:
    engine::Color color{};
    std::string sprite;
    engine::Color AnimatedColor() const override { return color; }
    void SetAnimatedColor(engine::Color c) override { color = c; }
    void SetAnimatedSprite(std::string_view path) override { sprite = std::string(path); }
};

inline void RegisterTestTypes() {
    engine::RegisterEngineTypes();
    engine::TypeBuilder<Recorder>("AnimTestRecorder")
        .Method("OnHalf", &Recorder::OnHalf)
        .Method("OnDone", &Recorder::OnDone)
        .Method("OnBlink", &Recorder::OnBlink)
        .Method("OnAny", &Recorder::OnAny);
    engine::TypeBuilder<Graphic>("AnimTestGraphic");
}

// A step that float sums exactly, so that frame counts land on event times.
constexpr float kStep = 1.0f / 64;

// A world with the animation system installed, the anim fixtures as content, and the log and
// the trace captured.
class AnimWorld : public ::testing::Test {
protected:
    AnimWorld() {
        engine::Time::Reset();
        engine::Resources::SetRoot(LOCKROOM_FIXTURES_DIR "/anim");
        RegisterTestTypes();
        animation.Install(world);
        logSink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) warnings.emplace_back(line);
        });
        traceToken = engine::Trace::AddListener([this](const nlohmann::json& entry) {
            if (entry.value("type", "") == "anim")
                starts.push_back(entry["object"].get<std::string>() + ":" +
                                 entry["state"].get<std::string>());
        });
    }
    ~AnimWorld() override {
        engine::Trace::RemoveListener(traceToken);
        engine::Log::RemoveSink(logSink);
        engine::Resources::SetRoot("content");
        engine::Time::Reset();
    }

    void Frames(int count, float dt = kStep) {
        for (int i = 0; i < count; ++i)
            world.Frame(dt);
    }

    engine::World world{engine::AssetLoader::Sources()};
    engine::Animation animation;
    std::vector<std::string> warnings;
    std::vector<std::string> starts; // "object:state" from the trace
    int logSink = 0;
    int traceToken = 0;
};

} // namespace animtest
