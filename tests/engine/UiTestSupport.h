/*
 * Gives UI tests a fresh world each, with a known clock, screen size and fixture folder, and
 * records what the engine logs. A fixture that overrides SetUp must call UiTest::SetUp before
 * anything else, since Rect and Frame work on the world created there.
 */
#pragma once

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
// Googletest finds PrintTo through the argument's namespace, so these overloads must stay in
// engine for failures to print readable values.
inline void PrintTo(const UiRect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
} // namespace engine

// A world on the UI fixtures with a 720 x 1280 screen and helpers that build rectangles.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(LOCKROOM_FIXTURES_DIR "/ui");
        engine::Time::Reset();
        engine::Screen::SetSize(720, 1280);
        engine::RegisterEngineTypes();
        // Added before the world exists, so lines logged while it is built are kept too.
        sink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        world = std::make_unique<engine::World>(engine::AssetLoader::Sources());
    }
    void TearDown() override {
        // The world goes first, while the sink still records. The sink captures this fixture, so
        // it must be removed before the fixture dies.
        world.reset();
        engine::Log::RemoveSink(sink);
        engine::Screen::SetSize(720, 1280);
    }

    // A live object with a rectangle of the size given, centred in its parent.
    engine::RectTransform& Rect(const std::string& name, engine::GameObject* parent,
                                engine::Vec2 size = {100, 100}) {
        engine::GameObject& object = world->CreateGameObject(name, parent);
        auto& rt = static_cast<engine::RectTransform&>(
            object.ReplaceTransform(std::make_unique<engine::RectTransform>()));
        rt.sizeDelta = size;
        rt.Sync();
        return rt;
    }
    engine::RectTransform& Rect(const std::string& name, engine::RectTransform& parent,
                                engine::Vec2 size = {100, 100}) {
        return Rect(name, &parent.gameObject(), size);
    }

    void Frame() { world->Frame(1.0f / 60); }

    std::unique_ptr<engine::World> world;
    // In logging order, so back() is the latest line.
    std::vector<std::string> logged;
    int sink = 0;
};
