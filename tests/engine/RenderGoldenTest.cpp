// Software-rendered frames of the fixture scenes compared with the PNGs under tests/golden/.
// A mismatch writes the frame and a diff image into golden-diff/ in the test's working folder
// (the build folder); LOCKROOM_UPDATE_GOLDEN=1 rewrites the golden files instead.
#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/UiSystem.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::SurfacePtr;

constexpr int kTolerance = 4; // per channel, out of 255
const fs::path kGoldenDir = fs::path(LOCKROOM_FIXTURES_DIR) / ".." / "golden";

SurfacePtr LoadRgba(const fs::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

const Uint8* Pixel(const SDL_Surface& s, int x, int y) {
    return static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch + x * 4;
}

// Counts pixels with a channel off by more than the tolerance and paints them red in `diff`
// (matching pixels are kept, dimmed, so the picture stays readable).
int CountDifferences(const SDL_Surface& actual, const SDL_Surface& golden, SDL_Surface& diff) {
    int bad = 0;
    for (int y = 0; y < actual.h; ++y)
        for (int x = 0; x < actual.w; ++x) {
            const Uint8* a = Pixel(actual, x, y);
            const Uint8* g = Pixel(golden, x, y);
            auto* d = const_cast<Uint8*>(Pixel(diff, x, y));
            bool differs = false;
            for (int c = 0; c < 4; ++c)
                differs |= std::abs(a[c] - g[c]) > kTolerance;
            bad += differs ? 1 : 0;
            d[0] = differs ? 255 : static_cast<Uint8>(a[0] / 4);
            d[1] = differs ? 0 : static_cast<Uint8>(a[1] / 4);
            d[2] = differs ? 0 : static_cast<Uint8>(a[2] / 4);
            d[3] = 255;
        }
    return bad;
}

void ExpectMatchesGolden(SDL_Surface& actual, const std::string& name) {
    const fs::path golden = kGoldenDir / (name + ".png");
    if (const char* update = std::getenv("LOCKROOM_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_EQ(IMG_SavePNG(&actual, golden.string().c_str()), 0) << SDL_GetError();
        return;
    }
    const fs::path out = fs::current_path() / "golden-diff";
    fs::create_directories(out);
    const std::string actualFile = (out / (name + "_actual.png")).string();
    SurfacePtr expected = LoadRgba(golden);
    if (!expected) {
        IMG_SavePNG(&actual, actualFile.c_str());
        FAIL() << "no golden image " << golden << "; this run's frame is in " << actualFile;
    }
    ASSERT_EQ(expected->w, actual.w);
    ASSERT_EQ(expected->h, actual.h);
    SurfacePtr diff(SDL_CreateRGBSurfaceWithFormat(0, actual.w, actual.h, 32, SDL_PIXELFORMAT_RGBA32));
    const int bad = CountDifferences(actual, *expected, *diff);
    if (bad > 0) {
        const std::string diffFile = (out / (name + "_diff.png")).string();
        IMG_SavePNG(&actual, actualFile.c_str());
        IMG_SavePNG(diff.get(), diffFile.c_str());
        ADD_FAILURE() << bad << " pixels differ from " << golden << " by more than " << kTolerance << "; see "
                      << actualFile << " and " << diffFile;
    }
}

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
    SurfacePtr diff(SDL_CreateRGBSurfaceWithFormat(0, first->w, first->h, 32, SDL_PIXELFORMAT_RGBA32));
    EXPECT_EQ(CountDifferences(*first, *second, *diff), 0);
}

} // namespace
