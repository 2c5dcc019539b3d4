// Camera image effects, the vignette's image pass and texture offsets, drawn by the software
// backend and read back pixel by pixel.
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VignetteShader.h"
#include "engine/resources/AssetLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;

// Red, green and blue of one pixel. Alpha is left out, so comparisons look at visible colour; the
// defaulted equality also lets whole arrays of these be compared in one EXPECT_EQ.
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Kept in the same namespace as Rgb so that argument-dependent lookup finds it when a failed
// expectation prints its values.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Blending rounds either way.
::testing::AssertionResult Near(const Rgb& seen, const Rgb& wanted, int tolerance = 1) {
    // The tolerance holds for each channel on its own and is not summed: {127, 129, 190} still
    // counts as near {128, 128, 191} at tolerance 1.
    if (std::abs(seen.r - wanted.r) <= tolerance && std::abs(seen.g - wanted.g) <= tolerance &&
        std::abs(seen.b - wanted.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "saw " << seen << ", wanted " << wanted;
}

// Adding a half before the cast rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. Nothing
// is clamped, so channels must lie within 0 to 1.
SDL_Color Sdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(v * 255 + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Covers the whole current target with a colour, blended.
void Fill(engine::Renderer& renderer, Color color) {
    // The size comes from the renderer's current target, so the quad fits whatever is being drawn
    // into and not just a fixed window size.
    const float w = static_cast<float>(renderer.Width()), h = static_cast<float>(renderer.Height());
    const SDL_Color c = Sdl(color);
    const SDL_Vertex quad[4] = {
        {{0, 0}, c, {0, 0}}, {{w, 0}, c, {0, 0}}, {{w, h}, c, {0, 0}}, {{0, h}, c, {0, 0}}};
    // The two triangles share the diagonal from corner 0 to corner 2 and do not overlap. A pixel
    // covered twice would take a half-transparent tint twice.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.DrawGeometry(nullptr, quad, 4, indices, 6);
}

// Hands its source on with a tint blended over it, and notes that it ran.
class TintEffect : public engine::ImageEffect {
public:
    Color tint{};
    // Not owned, and null means the run goes unrecorded. AddTint points it at the fixture's list.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnRenderImage(engine::Renderer& renderer, const engine::RenderImage& source) override {
        if (log) log->push_back(name);
        // The copy goes down first because the tint blends with what is already in the target; the
        // other way round, the copy would cover the tint.
        engine::Graphics::Blit(renderer, source);
        Fill(renderer, tint);
    }
};

// What the UI would be: drawn over the frame after the effects.
class CornerPass : public engine::RenderPass {
public:
    void Render(engine::Renderer& renderer, const engine::CameraView&) override {
        // An opaque ten-pixel square at the top left, so (5, 5) reads as pure green unless
        // something is blended over it afterwards.
        const SDL_Color green{0, 255, 0, 255};
        const SDL_Vertex quad[4] = {{{0, 0}, green, {0, 0}},
                                    {{10, 0}, green, {0, 0}},
                                    {{10, 10}, green, {0, 0}},
                                    {{0, 10}, green, {0, 0}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        renderer.DrawGeometry(nullptr, quad, 4, indices, 6);
    }
};

// Sets up a world with one main camera over a white background and a software renderer of kSize
// pixels squared. Tests add effects or sprites, call RenderFrame themselves and then sample the
// result through At.
class RenderImageEffectTest : public ::testing::Test {
protected:
    // With an orthographic size of 1 the view is 2 units high, so 200 pixels give 100 pixels a
    // unit and the middle lies at (100, 100).
    static constexpr int kSize = 200;

    void SetUp() override {
        engine::RegisterEngineTypes();
        world_ = std::make_unique<engine::World>(engine::AssetLoader::Sources());
        renderer_ = engine::SoftwareRenderer::Create(kSize, kSize);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null renderer.
        ASSERT_TRUE(renderer_);
        // Built directly and not installed on the world, so a frame is drawn when a test calls
        // RenderFrame.
        system_ = std::make_unique<engine::RenderSystem>(*renderer_);
        engine::GameObject& go = world_->CreateGameObject("Main Camera");
        go.SetTag("MainCamera");
        go.transform().localPosition = {0, 0, -10};
        camera_ = go.AddComponent<engine::Camera>();
        camera_->orthographicSize = 1; // 100 pixels a unit
        camera_->backgroundColor = {1, 1, 1, 1};
    }

    // Effects run in the order their components were added, so the order of these calls matters to
    // a test. The returned pointer belongs to the game object.
    TintEffect* AddTint(engine::GameObject& go, const std::string& name, Color tint) {
        auto* effect = go.AddComponent<TintEffect>();
        effect->name = name;
        effect->tint = tint;
        effect->log = &ran_;
        return effect;
    }

    // Reads the whole frame back on every call, so it shows the latest RenderFrame. Rows count
    // down from the top, and the offset uses the pitch because a row may be longer than its
    // pixels.
    Rgb At(int x, int y) {
        engine::SurfacePtr pixels = renderer_->ReadPixels();
        const auto* p = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    // Members are destroyed in reverse order: the render system goes before the renderer it was
    // built on, and both go before the world.
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    std::unique_ptr<engine::RenderSystem> system_;
    engine::Camera* camera_ = nullptr;
    // Names of the tint effects in the order they ran. It is not cleared between frames.
    std::vector<std::string> ran_;
};

// Half-transparent tints do not commute, so the colour tells the order and that each effect got
// the one before it; the UI stand-in's corner keeps its own colour.
TEST_F(RenderImageEffectTest, EffectsRunInComponentOrderOnTheWorldAndTheUiDrawsOverThem) {
    camera_->backgroundColor = {0, 0, 0, 1};
    AddTint(camera_->gameObject(), "blue", {0, 0, 1, 0.5f});
    AddTint(camera_->gameObject(), "red", {1, 0, 0, 0.5f});
    system_->AddPass(std::make_shared<CornerPass>());
    system_->RenderFrame();
    EXPECT_EQ(ran_, (std::vector<std::string>{"blue", "red"}));
    // Blue at half over black gives about (0, 0, 128), then red at half gives about (128, 0, 64).
    // The opposite order would end near (64, 0, 128).
    const Rgb middle = At(100, 100);
    EXPECT_NEAR(middle.r, 128, 3);
    EXPECT_EQ(middle.g, 0);
    EXPECT_NEAR(middle.b, 64, 3);
    EXPECT_EQ(At(5, 5), (Rgb{0, 255, 0}));
}

TEST_F(RenderImageEffectTest, OnlyEnabledEffectsOfTheMainCameraRun) {
    // This tint and the one on the other camera are opaque black, so either of them running would
    // turn the white background black.
    AddTint(camera_->gameObject(), "off", {0, 0, 0, 1})->SetEnabled(false);
    engine::GameObject& other = world_->CreateGameObject("Other Camera");
    // The greater depth would make this camera the main one if the first were not tagged
    // MainCamera; the tag has to win.
    other.AddComponent<engine::Camera>()->depth = 10;
    AddTint(other, "other", {0, 0, 0, 1});
    system_->RenderFrame();
    EXPECT_TRUE(ran_.empty());
    EXPECT_EQ(At(100, 100), (Rgb{255, 255, 255}));

    AddTint(camera_->gameObject(), "on", {0, 0, 0, 1});
    system_->RenderFrame();
    EXPECT_EQ(At(100, 100), (Rgb{0, 0, 0}));
    // The list was never cleared, so this also shows that neither of the other two effects ran in
    // the second frame.
    EXPECT_EQ(ran_, (std::vector<std::string>{"on"}));
}

TEST_F(RenderImageEffectTest, AMaterialWithoutAnImagePassBlitsAPlainCopy) {
    // Blits through a material whose shader is the plain sprite one. The effect owns the material,
    // and Blit is handed a raw pointer to it.
    class CopyThrough : public engine::ImageEffect {
    public:
        std::unique_ptr<engine::Material> material =
            engine::Material::Create(engine::Shader::kSpritesDefault);
        void OnRenderImage(engine::Renderer& renderer, const engine::RenderImage& source) override {
            engine::Graphics::Blit(renderer, source, material.get());
        }
    };
    // Three different channel values, so a tint or a swapped channel would show. They fall on
    // whole bytes (0.2 * 255 = 51), which allows an exact comparison.
    camera_->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    camera_->gameObject().AddComponent<CopyThrough>();
    system_->RenderFrame();
    EXPECT_EQ(At(100, 100), (Rgb{51, 102, 153}));
}

// ---------------------------------------------------------------- vignette

TEST(VignetteShaderTest, StrengthSetsTheLitRadiusAndSoftnessTheFade) {
    // Distance and softness are fractions of the image height. The lit radii in these cases fit
    // 0.75 - strength / 2: strength 1 gives 0.25 and strength 0.01 gives 0.745. At distance 0.30
    // that leaves 0.05 of a 0.1 fade, hence half darkness.
    struct Case {
        float distance, strength, softness, darkness;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.1f, 0.0f},   // the centre is lit
        {0.25f, 1.0f, 0.1f, 0.0f},  // strength 1: lit to a quarter of the height
        {0.30f, 1.0f, 0.1f, 0.5f},  // half way through the fade
        {0.35f, 1.0f, 0.1f, 1.0f},  // past the fade
        {0.57f, 0.01f, 0.1f, 0.0f}, // strength 0.01: lit out to 0.745, past a portrait screen's corners
        {2.0f, 0.0f, 0.1f, 0.0f},   // strength 0 or less: off, however far out
        {2.0f, -0.01f, 0.1f, 0.0f},  {0.05f, 1.5f, 0.1f, 0.5f}, // strength 1.5: no lit circle, only the fade
        {0.2501f, 1.0f, 0.0f, 1.0f},                            // no softness: a hard edge
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::VignetteShader::Darkness(c.distance, c.strength, c.softness), c.darkness, 1e-3)
            << "distance " << c.distance << ", strength " << c.strength << ", softness " << c.softness;
    // The radius carries on past strength 0 (0.75 + 0.005); it is Darkness that switches the
    // effect off there. At strength 2 the sum would be -0.25, and the radius stops at 0.
    EXPECT_FLOAT_EQ(engine::VignetteShader::LitRadius(-0.01f), 0.755f);
    EXPECT_FLOAT_EQ(engine::VignetteShader::LitRadius(2), 0);
}

// Adds to the camera an effect that blits through a vignette material, so the shader's settings
// can be checked as pixels.
class VignettePassTest : public RenderImageEffectTest {
protected:
    class Vignette : public engine::ImageEffect {
    public:
        std::unique_ptr<engine::Material> material = engine::Material::Create(engine::Shader::kVignette);
        void OnRenderImage(engine::Renderer& renderer, const engine::RenderImage& source) override {
            engine::Graphics::Blit(renderer, source, material.get());
        }
    };

    // Lit to 50 pixels around the centre, fading out over the next 20 (on a 200-pixel image).
    engine::Material& AddVignette(engine::Vec4 center, Color color = {0, 0, 0, 1}) {
        auto* vignette = camera_->gameObject().AddComponent<Vignette>();
        vignette->material->SetColor(engine::VignetteShader::kColor, color);
        vignette->material->SetVector(engine::VignetteShader::kCenter, center);
        // The first number is the strength and the second the softness: a radius of 0.25 * 200 =
        // 50 pixels and a fade of 0.1 * 200 = 20.
        vignette->material->SetVector(engine::VignetteShader::kSettings, {1, 0.1f, 0, 0});
        // The effect keeps the material, and the caller may change its settings between frames.
        return *vignette->material;
    }
};

TEST_F(VignettePassTest, DarkensOutsideTheLitCircleAroundTheCentre) {
    AddVignette({0.5f, 0.5f, 0, 0});
    system_->RenderFrame();
    EXPECT_EQ(At(100, 100), (Rgb{255, 255, 255}));
    // This pixel's centre is 45.5 pixels below the middle, within the 50 that stay lit.
    EXPECT_EQ(At(100, 145), (Rgb{255, 255, 255})) << "inside the lit radius";
    // The pixel's centre is 60.5 pixels out, a little past half way through the fade.
    const int fade = static_cast<int>(255 * (1 - engine::VignetteShader::Darkness(60.5f / kSize, 1, 0.1f)));
    // The wanted grey comes from Darkness itself, so this compares the drawn picture with the
    // formula. The wider tolerance leaves room for small differences in the drawn fade.
    EXPECT_TRUE(Near(At(160, 100), {fade, fade, fade}, 4)) << "in the fade";
    EXPECT_EQ(At(100, 175), (Rgb{0, 0, 0})) << "past the fade";
    EXPECT_EQ(At(2, 2), (Rgb{0, 0, 0})) << "a corner, outside the fade's square";
}

TEST_F(VignettePassTest, TheCentreRunsUpFromTheBottomAndMayLeaveTheImage) {
    engine::Material& material = AddVignette({0.25f, 0.25f, 0, 0}, {0, 0, 0.5f, 0.5f});
    system_->RenderFrame();
    // The centre is 50 pixels from the left and 50 up from the bottom, which is row 150 when
    // counted from the top as At does.
    EXPECT_EQ(At(50, 150), (Rgb{255, 255, 255})) << "screen-relative y counts from the bottom";
    // About 141 pixels from the centre, well past the fade. White under half-covering (0, 0, 128)
    // gives 255 / 2 = 128 for red and green, and (255 + 128) / 2 = 191 for blue.
    EXPECT_TRUE(Near(At(150, 50), {128, 128, 191})) << "the colour covers by its alpha";

    // The centre now lies 600 pixels right and 600 up, so even the nearest corner is over 500
    // pixels away and the whole image is past the fade.
    material.SetVector(engine::VignetteShader::kCenter, {3, 3, 0, 0});
    system_->RenderFrame();
    EXPECT_TRUE(Near(At(100, 100), {128, 128, 191})) << "a centre far off the image darkens all of it";

    material.SetVector(engine::VignetteShader::kSettings, {-0.01f, 0.1f, 0, 0});
    system_->RenderFrame();
    EXPECT_EQ(At(100, 100), (Rgb{255, 255, 255})) << "the lowest strength switches it off";
}

// ---------------------------------------------------------------- texture offset

class TextureOffsetTest : public RenderImageEffectTest {
protected:
    // Four distinct colours, so a sampled row tells both how far the picture moved and whether it
    // was mirrored.
    static constexpr std::array<Rgb, 4> kColumns{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}}};

    // Four columns of colour over a top half of white and a bottom half of black stripes, scaled
    // to cover the whole image: 50 pixels a column, 100 a half.
    void SetUp() override {
        // The base fixture comes first: the code below needs its world, renderer and camera.
        RenderImageEffectTest::SetUp();
        // RGBA32 stores red, green, blue and alpha in that byte order on every platform, which the
        // byte writes below rely on.
        engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32));
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y) {
                auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                // Row 0 is the top of the picture and takes the colours; row 1 is black, so a
                // vertical shift can be seen.
                const Rgb c = y == 0 ? kColumns[static_cast<std::size_t>(x)] : Rgb{0, 0, 0};
                p[0] = static_cast<Uint8>(c.r), p[1] = static_cast<Uint8>(c.g),
                p[2] = static_cast<Uint8>(c.b);
                p[3] = 255;
            }
        texture_ = engine::Texture::FromSurface(std::move(surface));
        sprite_ = engine::Sprite::Create(*texture_, {0, 0, 4, 2});
        engine::GameObject& go = world_->CreateGameObject("Strip");
        go.transform().localScale = {50, 100, 1}; // 4 x 2 texture pixels = 0.04 x 0.02 units
        renderer2d_ = go.AddComponent<engine::SpriteRenderer>();
        renderer2d_->sprite = engine::Ref<engine::Sprite>(sprite_.get());
        // The pointer to the renderer's own material is kept so that tests can change the offset
        // between frames.
        material_ = &renderer2d_->SetMaterial(engine::Material::Create(engine::Shader::kSpritesDefault));
    }

    // The colours of the four columns along the top half.
    std::array<Rgb, 4> TopRow() {
        // Draws a new frame first, then samples the middle of each 50-pixel column, away from the
        // borders between colours.
        system_->RenderFrame();
        return {At(25, 50), At(75, 50), At(125, 50), At(175, 50)};
    }

    // Declared before the sprite cut from it, so it is destroyed after the sprite.
    std::unique_ptr<engine::Texture> texture_;
    std::unique_ptr<engine::Sprite> sprite_;
    engine::SpriteRenderer* renderer2d_ = nullptr;
    engine::Material* material_ = nullptr;
};

TEST_F(TextureOffsetTest, AnOffsetShiftsThePictureAndWrapsItAround) {
    const auto& c = kColumns;
    struct Case {
        float offset;
        bool flipX;
        std::array<Rgb, 4> row;
    };
    // A quarter of the width is one column. In the flipped case the shift gives 1, 2, 3, 0 and the
    // mirror turns that into 0, 3, 2, 1; flipping before shifting would give 2, 1, 0, 3.
    const Case cases[] = {
        {0, false, {c[0], c[1], c[2], c[3]}},      {0.25f, false, {c[1], c[2], c[3], c[0]}}, // to the left
        {1.25f, false, {c[1], c[2], c[3], c[0]}},  // whole widths change nothing
        {-0.25f, false, {c[3], c[0], c[1], c[2]}}, // below 0 wraps too
        {0.25f, true, {c[0], c[3], c[2], c[1]}},   // a flip mirrors the shifted picture
    };
    for (const Case& k : cases) {
        // Offset and flip are both set every round, so nothing carries over from the case before.
        material_->mainTextureOffset = {k.offset, 0};
        renderer2d_->flipX = k.flipX;
        EXPECT_EQ(TopRow(), k.row) << "offset " << k.offset << (k.flipX ? ", flipped" : "");
    }
}

TEST_F(TextureOffsetTest, AnOffsetUpMovesThePictureDown) {
    // Half the height is one of the two texture rows, so the rows change places: black on top and
    // the colours below.
    material_->mainTextureOffset = {0, 0.5f};
    system_->RenderFrame();
    EXPECT_EQ(At(25, 50), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(25, 150), kColumns[0]);
}

} // namespace
