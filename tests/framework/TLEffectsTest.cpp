// The vignette, the bloom and the texture scroller on their own and together in the dark-room
// fixture (tests/fixtures/effects, drawn by tools/art/make_effects_fixtures.py).
#include "support/GoldenImage.h"

#include "framework/FrameworkTypes.h"
#include "framework/effects/TLBloomComponent.h"
#include "framework/effects/TLSpriteRendererOffsetUV.h"
#include "framework/effects/TLVignetteComponent.h"

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VignetteShader.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
// One step at 60 frames a second. The tests count time in these steps: 30 of them make half a
// second and 180 make three seconds.
constexpr float kFrame = 1.0f / 60;

// Gives each test a fresh world and points the global resource root at the effects fixtures. A
// test that draws installs its own renderer and render system, so the scroller and intensity tests
// run without any.
class TLEffectsTest : public ::testing::Test {
protected:
    // The clock and the resource root are global, so they are set again before each test. The root
    // has to be in place before a test looks up a sprite or loads a scene by its relative name.
    void SetUp() override {
        engine::RegisterEngineTypes();
        RegisterFrameworkTypes();
        engine::Time::Reset();
        engine::Resources::SetRoot(fs::path(LOCKROOM_FIXTURES_DIR) / "effects");
        world_ = std::make_unique<engine::World>(engine::AssetLoader::Sources());
    }
    // The world goes first, while the fixture root is still set. Putting the root back keeps later
    // tests in the same binary from reading their assets out of the effects folder.
    void TearDown() override {
        world_.reset();
        engine::Resources::SetRoot("content");
    }

    // The size is half the visible height in world units, so size 5 shows 10 units. The world owns
    // the object; the reference is for adding more components to it.
    engine::GameObject& AddCamera(engine::Vec3 position, float size) {
        engine::GameObject& go = world_->CreateGameObject("Main Camera");
        go.SetTag("MainCamera");
        go.transform().localPosition = position;
        go.AddComponent<engine::Camera>()->orthographicSize = size;
        return go;
    }

    std::unique_ptr<engine::World> world_;
};

TEST_F(TLEffectsTest, VignetteIntensityIsKeptInItsRange) {
    engine::GameObject& camera = AddCamera({0, 0, -10}, 5);
    auto* vignette = camera.AddComponent<TLVignetteComponent>();
    struct Case {
        float set, stored;
    };
    // The stored range runs from -0.01 to 1.5. Values beyond an end land on that end (2 becomes
    // 1.5, -1 becomes -0.01), while the ends themselves and 0.5 pass through untouched.
    for (const Case c :
         {Case{2, 1.5f}, Case{1.5f, 1.5f}, Case{-1, -0.01f}, Case{-0.01f, -0.01f}, Case{0.5f, 0.5f}}) {
        vignette->Intensity(c.set);
        EXPECT_FLOAT_EQ(vignette->Intensity(), c.stored) << "set " << c.set;
    }
}

// The camera sits away from the origin and the picture is not square, so a centre mixed up
// between world and screen, or between the picture's width and height, would not land on 0.5.
TEST_F(TLEffectsTest, VignetteProjectsItsWorldCentreOntoThePicture) {
    engine::GameObject& camera = AddCamera({3, -2, -10}, 5);
    auto* vignette = camera.AddComponent<TLVignetteComponent>();
    // These two writes go straight to the fields and so skip the limiting done by the Intensity
    // setter; 0.7 lies inside its range anyway.
    vignette->m_Intensity = 0.7f;
    vignette->m_Smooth = 0.3f;
    vignette->CenterPos({3, -2});
    auto renderer = engine::SoftwareRenderer::Create(360, 640);
    ASSERT_TRUE(renderer);
    auto system = engine::RenderSystem::Install(*world_, *renderer);
    // The material is read only after a frame has run with the render system installed, since the
    // checks below look at the values that frame used.
    world_->Frame(kFrame);

    const engine::Material* material = vignette->material();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader, "Hidden/TLVignetteShader");
    EXPECT_EQ(material->GetVector(engine::VignetteShader::kCenter), (engine::Vec4{0.5f, 0.5f, 0, 0}));
    EXPECT_EQ(material->GetVector(engine::VignetteShader::kSettings), (engine::Vec4{0.7f, 0.3f, 0, 0}));
    EXPECT_EQ(material->GetColor(engine::VignetteShader::kColor), (engine::Color{0, 0, 0, 1}));

    // Two units right and one up of the camera, at 64 pixels a unit on a 640-pixel height.
    vignette->CenterPos({5, -1});
    // Another frame is needed for the moved centre to be projected again. The expected values are
    // 308 / 360, about 0.856, and 384 / 640 = 0.6; y grows upwards, so one unit above the camera
    // gives more than 0.5.
    world_->Frame(kFrame);
    EXPECT_NEAR(vignette->UvPos().x, (180 + 128) / 360.0f, 1e-5);
    EXPECT_NEAR(vignette->UvPos().y, (320 + 64) / 640.0f, 1e-5);
}

TEST_F(TLEffectsTest, ScrollerWrapsUpwardsOnlyAndOwnsItsMaterial) {
    AddCamera({0, 0, -10}, 5);
    // The renderer is added before the scroller, whose material is later expected to be the one on
    // that renderer.
    auto makeStrip = [&](const char* name, float speed) {
        engine::GameObject& go = world_->CreateGameObject(name);
        go.AddComponent<engine::SpriteRenderer>();
        auto* scroller = go.AddComponent<TLSpriteRendererOffsetUV>();
        scroller->SetSpeedX(speed);
        return scroller;
    };
    TLSpriteRendererOffsetUV* forwards = makeStrip("Forwards", 0.4f);
    TLSpriteRendererOffsetUV* backwards = makeStrip("Backwards", -0.4f);
    // Three seconds at 0.4 a second add up to 1.2 in either direction. The sum is built from 180
    // rounded float steps, hence the tolerance of 1e-3 below.
    for (int i = 0; i < 180; ++i)
        world_->Frame(kFrame);
    EXPECT_NEAR(forwards->UVOffset().x, 0.2f, 1e-3) << "1.2 after three seconds, wrapped once";
    EXPECT_NEAR(backwards->UVOffset().x, -1.2f, 1e-3) << "below 0 it is never wrapped";
    EXPECT_FLOAT_EQ(forwards->UVOffset().y, 0);
    ASSERT_NE(forwards->material(), nullptr);
    EXPECT_EQ(forwards->material()->mainTextureOffset, forwards->UVOffset());
    // With one shared material the two strips would show the same offset, although they scroll in
    // opposite directions.
    EXPECT_NE(forwards->material(), backwards->material());
    EXPECT_EQ(forwards->gameObject().GetComponent<engine::SpriteRenderer>()->GetMaterial(),
              forwards->material());
}

TEST_F(TLEffectsTest, BloomHandsThePictureOnUnchanged) {
    engine::GameObject& camera = AddCamera({0, 0, -10}, 5);
    // A coloured background keeps the test from passing on two black pictures.
    camera.GetComponent<engine::Camera>()->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    engine::GameObject& lamp = world_->CreateGameObject("Lamp");
    lamp.AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Ref<engine::Sprite>(engine::Sprite::Find("Sprites/Lamp"));
    lamp.transform().localScale = {3, 3, 1};
    auto renderer = engine::SoftwareRenderer::Create(120, 200);
    ASSERT_TRUE(renderer);
    auto system = engine::RenderSystem::Install(*world_, *renderer);
    world_->Frame(kFrame);
    // The first picture is taken before the bloom is attached. Both come from the same world and
    // renderer, so the component is the only thing added between them, and not one pixel may
    // differ.
    engine::SurfacePtr without = renderer->ReadPixels();
    camera.AddComponent<TLBloomComponent>();
    world_->Frame(kFrame);
    engine::SurfacePtr with = renderer->ReadPixels();
    ASSERT_TRUE(without && with);
    EXPECT_EQ(golden::CountDifferences(*with, *without), 0);
}

// A dark room lit around its lamp, clouds drifted half a second past the window, a bloom that
// adds nothing, and a label of the UI drawn over the vignette, not under it.
TEST_F(TLEffectsTest, DarkRoomMatchesTheGoldenFrame) {
    auto ui = engine::UiSystem::Install(*world_);
    auto renderer = engine::SoftwareRenderer::Create(360, 640);
    ASSERT_TRUE(renderer);
    auto system = engine::RenderSystem::Install(*world_, *renderer);
    // The pass and this test share the same UI system, which is installed before the scene with
    // its label is loaded.
    system->AddPass(std::make_shared<engine::UiRenderPass>(ui));
    world_->LoadScene("DarkRoom");
    for (int i = 0; i < 30; ++i)
        world_->Frame(kFrame);
    engine::SurfacePtr frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    golden::ExpectMatchesGolden(*frame, "effects_dark_room");
}

} // namespace
