// Software-rendered frames of the fixture scenes compared with the PNGs under tests/golden/.
#include "support/GoldenImage.h"

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::SurfacePtr;
using golden::CountDifferences;
using golden::ExpectMatchesGolden;

class RenderGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        engine::Resources::SetRoot(fs::path(LOCKROOM_FIXTURES_DIR) / "render");
        engine::SortingLayers::Reload();
        world_ = std::make_unique<engine::World>(engine::AssetLoader::Sources());
    }
    void TearDown() override {
        world_.reset();
        engine::Resources::SetRoot("content");
        engine::SortingLayers::Reload();
    }

    // The frame the scene shows after its first whole frame.
    SurfacePtr RenderScene(const std::string& scene, int width, int height) {
        auto renderer = engine::SoftwareRenderer::Create(width, height);
        if (!renderer) return nullptr;
        auto system = engine::RenderSystem::Install(*world_, *renderer);
        world_->LoadScene(scene);
        world_->Frame(1.0f / 60);
        return renderer->ReadPixels();
    }

    std::unique_ptr<engine::World> world_;
};

// Sorting by layer, order and depth; far-plane culling; tint with alpha; flips about the pivot;
// rotation; grey mode; a missing sprite; Latin and CJK text, wrapped and centred.
TEST_F(RenderGoldenTest, WorldSpritesAndLabelsMatchTheGoldenFrame) {
    SurfacePtr frame = RenderScene("World", 640, 360);
    ASSERT_TRUE(frame);
    ExpectMatchesGolden(*frame, "render_world");
}

// Every UI widget of the fixture scene, laid out by a scaled canvas and drawn above the world.
TEST_F(RenderGoldenTest, UiWidgetsMatchTheGoldenFrame) {
    engine::Resources::SetRoot(fs::path(LOCKROOM_FIXTURES_DIR) / "ui");
    auto ui = engine::UiSystem::Install(*world_);
    auto renderer = engine::SoftwareRenderer::Create(360, 640);
    ASSERT_TRUE(renderer);
    auto system = engine::RenderSystem::Install(*world_, *renderer);
    system->AddPass(std::make_shared<engine::UiRenderPass>(ui));
    world_->LoadScene("UiWidgets");
    world_->Frame(1.0f / 60);
    world_->Frame(1.0f / 60);
    SurfacePtr frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    ExpectMatchesGolden(*frame, "ui_widgets");
}

TEST_F(RenderGoldenTest, SecondFrameOfAnUnchangedSceneIsIdentical) {
    auto renderer = engine::SoftwareRenderer::Create(640, 360);
    ASSERT_TRUE(renderer);
    auto system = engine::RenderSystem::Install(*world_, *renderer);
    world_->LoadScene("World");
    world_->Frame(1.0f / 60);
    SurfacePtr first = renderer->ReadPixels();
    world_->Frame(1.0f / 60);
    SurfacePtr second = renderer->ReadPixels();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(CountDifferences(*first, *second), 0);
}

} // namespace
