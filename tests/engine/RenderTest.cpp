/*
 * Checks how cameras, sprites, sorting, passes, materials and text become draw calls, mostly
 * without looking at pixels. A recording renderer stands in for the backend and keeps the quads
 * and events it is asked for; the software renderer is used where colours or cached textures
 * matter. The main fixture builds a world on fixture content with one tagged camera, and its
 * sprites carry an id in their tint, so a test can read back which were drawn and in what order.
 * Resource root and sorting layers are process-wide, so the fixture puts them back afterwards.
 */
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextBlock.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Vec3;
using ::testing::ElementsAre;

// Records what the render system asks for instead of drawing it.
class RecordingRenderer : public engine::Renderer {
public:
    // Holds the placement by value, so a recorded call stays readable after the draw that made it.
    struct Call {
        Color color;
        engine::QuadPlacement placement;
    };
    std::vector<Call> calls;
    // Unlike calls, this list grows from frame to frame until a test clears it.
    std::vector<std::string> events;

    // With camera size 1 this output has 200 / 2 = 100 pixels a unit, and the camera's centre
    // falls at (200, 100).
    int Width() const override { return 400; }
    int Height() const override { return 200; }
    void BeginFrame(Color) override {
        // Starting afresh lets calls[0] mean the first quad of the latest frame, however many
        // frames a test draws.
        calls.clear();
        events.push_back("begin");
    }
    void DrawQuad(const engine::Texture&, const SDL_Rect&, const engine::QuadPlacement& q) override {
        calls.push_back({q.color, q});
        events.push_back("quad");
    }
    void DrawGeometry(const engine::Texture*, const SDL_Vertex*, int, const int*, int, bool) override {
        events.push_back("geometry");
    }
    void SetClipRect(const SDL_Rect*) override {}
    void EndFrame() override { events.push_back("end"); }
    // There is no picture to return; tests with this renderer judge the recorded calls.
    engine::SurfacePtr ReadPixels() override { return nullptr; }

    // The red channel identifies a sprite in these tests.
    std::vector<int> DrawnIds() const {
        // Undoes the id / 10 of AddSprite. Adding a half before truncating keeps a product such as
        // 2.9999 from turning into 2.
        std::vector<int> ids;
        for (const auto& c : calls)
            ids.push_back(static_cast<int>(c.color.r * 10 + 0.5f));
        return ids;
    }
};

// Collects warnings for as long as it lives. The sink holds a pointer to this object, so the
// object must stay where it is until the destructor removes the sink. Create it before the code
// whose warnings are to be counted.
class LogCapture {
public:
    LogCapture() {
        token_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            // The line arrives as a view and is copied into a string, so it can be searched after
            // the logging call has returned.
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::RemoveSink(token_); }
    // Counts warnings that contain the text, not occurrences: a line naming a path twice still
    // adds 1.
    int Count(std::string_view part) const {
        int n = 0;
        for (const auto& w : warnings)
            n += w.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> warnings;

private:
    int token_;
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        // The root is set before the layers are reloaded, here and in TearDown, so that the reload
        // meets the root it is meant for.
        engine::Resources::SetRoot(fs::path(LOCKROOM_FIXTURES_DIR) / "render");
        engine::SortingLayers::Reload();
        world_ = std::make_unique<engine::World>(engine::AssetLoader::Sources());
        camera_ = AddCamera("Main Camera", "MainCamera", 1);
    }
    void TearDown() override {
        // The world goes first, so no scene object is left when the resource root changes back.
        world_.reset();
        engine::Resources::SetRoot("content");
        engine::SortingLayers::Reload();
    }

    engine::Camera* AddCamera(const std::string& name, const std::string& tag, float size) {
        engine::GameObject& go = world_->CreateGameObject(name);
        go.SetTag(tag);
        // Ten units in front of the z = 0 plane, looking towards larger z, so a sprite at z = 3 is
        // 13 units away and farther than one at z = 0.
        go.transform().localPosition = {0, 0, -10};
        auto* camera = go.AddComponent<engine::Camera>();
        camera->orthographicSize = size;
        return camera;
    }

    // A square sprite whose tint's red channel (id / 10) tells it apart in the recording.
    engine::SpriteRenderer* AddSprite(int id, const std::string& layer, int order, float z = 0) {
        engine::GameObject& go = world_->CreateGameObject("Sprite" + std::to_string(id));
        go.transform().localPosition = {0, 0, z};
        auto* r = go.AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Ref<engine::Sprite>(engine::Sprite::Find("SpriteAtlas/Shapes/Square"));
        // DrawnIds multiplies this back into the id. Id 0 gives a black tint, so a test that looks
        // at real colours has to set its own.
        r->color = {static_cast<float>(id) / 10, 0, 0, 1};
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }

    std::unique_ptr<engine::World> world_;
    engine::Camera* camera_ = nullptr;
};

TEST_F(RenderTest, SortsByLayerValueThenOrderThenFartherFirst) {
    // The lowest order sits in a high layer and the highest order in the lowest layer, so sorting
    // by order before layer would give a different list.
    AddSprite(1, "Foreground", -100);
    AddSprite(2, "Default", 5);
    AddSprite(3, "Background", 100);
    AddSprite(4, "Default", 5, 3); // farther than 2 at the same order: under it
    AddSprite(5, "Default", -1);
    AddSprite(6, "TLUILayer", 0); // defined without the asset naming it, above Foreground (10)
    // The recorder is declared before the system that refers to it, so it is destroyed after it.
    RecordingRenderer recorder;
    engine::RenderSystem system(recorder);
    system.RenderFrame();
    // Background comes first despite its order of 100. In Default, order -1 precedes the two at 5,
    // of which the farther is drawn first and so ends up underneath.
    EXPECT_THAT(recorder.DrawnIds(), ElementsAre(3, 5, 4, 2, 1, 6));
}

TEST_F(RenderTest, SkipsDisabledInactiveEmptyAndClippedRenderers) {
    AddSprite(1, "Default", 0);
    // Sprites 2 to 7 each have one reason not to be drawn and are otherwise like sprite 1, so a
    // stray id in the result names the rule that failed.
    AddSprite(2, "Default", 0)->SetEnabled(false);
    AddSprite(3, "Default", 0)->gameObject().SetActive(false);
    AddSprite(4, "Default", 0, 2000);   // past the far plane
    AddSprite(5, "Default", 0, -10.1f); // behind the camera
    AddSprite(6, "Default", 0)->sprite.Reset();
    engine::SpriteRenderer* destroyed = AddSprite(7, "Default", 0);
    world_->Destroy(destroyed->gameObject());
    // The pointer to the destroyed sprite is dead after this line. No render system is installed
    // yet, so this frame draws nothing into a recording.
    world_->Frame(1.0f / 60); // destruction happens at the end of the frame

    RecordingRenderer recorder;
    engine::RenderSystem system(recorder);
    system.RenderFrame();
    EXPECT_THAT(recorder.DrawnIds(), ElementsAre(1));
}

TEST_F(RenderTest, PlacesSpritesThroughTheCameraWithFlipsAboutThePivot) {
    // Camera size 1 on a 200-pixel-high output: 100 output pixels per unit.
    camera_->transform().localPosition = {1, 0, -10};
    // The pivot at the middle of the left edge makes flips and turns visible: a sprite pivoted at
    // its centre would keep the same rectangle when flipped.
    engine::SpriteRenderer* arrow = AddSprite(1, "Default", 0);
    arrow->sprite =
        engine::Ref<engine::Sprite>(engine::Sprite::Find("SpriteAtlas/Shapes/Arrow")); // pivot (0, 0.5)
    arrow->transform().localPosition = {0.5f, 0.5f, 0};
    RecordingRenderer recorder;
    engine::RenderSystem system(recorder);

    system.RenderFrame();
    ASSERT_EQ(recorder.calls.size(), 1u);
    // Copied, because the next BeginFrame empties the list it comes from.
    auto q = recorder.calls[0].placement;
    // x: 200 + (0.5 - 1) * 100 = 150, which is the left edge because the pivot's x is 0.
    EXPECT_FLOAT_EQ(q.dest.x, 150); // 0.5 units left of the camera's centre at x = 200
    // The pivot lands at 100 - 0.5 * 100 = 50, and half the 50-pixel height lies above it.
    EXPECT_FLOAT_EQ(q.dest.y, 25);  // its middle at 0.5 units above the centre line (y = 50)
    EXPECT_FLOAT_EQ(q.dest.w, 100);
    EXPECT_FLOAT_EQ(q.dest.h, 50);

    arrow->flipX = true;
    arrow->transform().localScale = {2, 1, 1};
    arrow->transform().localEulerAngles = {0, 0, 90};
    system.RenderFrame();
    q = recorder.calls[0].placement;
    EXPECT_TRUE(q.flipX);
    EXPECT_FLOAT_EQ(q.dest.w, 200);
    // The pivot stays at x = 150 on the output. Twice as wide and flipped, the quad reaches 200
    // pixels to its left: 150 - 200 = -50. The rectangle is the unrotated one, with the angle
    // given separately.
    EXPECT_FLOAT_EQ(q.dest.x, -50); // mirrored: it now extends left of the pivot
    // Measured from the rectangle's left edge: 150 - (-50) = 200, so the pivot is now on the right
    // edge.
    EXPECT_FLOAT_EQ(q.pivot.x, 200);
    EXPECT_DOUBLE_EQ(q.angle, -90); // counter-clockwise in the world is clockwise on screen
}

TEST_F(RenderTest, MainCameraIsTheTaggedOneElseTheDeepest) {
    engine::Camera* deep = AddCamera("Deep", "Untagged", 2);
    deep->depth = 5;
    // The tagged camera wins although the other one has the greater depth.
    EXPECT_EQ(engine::Camera::Main(), camera_);
    // A disabled camera no longer counts, tag or not, so the choice falls to depth: 5 beats -1.
    camera_->SetEnabled(false);
    AddCamera("Shallow", "Untagged", 3)->depth = -1;
    EXPECT_EQ(engine::Camera::Main(), deep);
    // Deactivating the game object rules its camera out just as disabling does. The one left is
    // recognised by its size of 3.
    deep->gameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main()->orthographicSize, 3);
}

TEST_F(RenderTest, CameraMapsWorldAndScreenPointsBothWays) {
    camera_->orthographicSize = 5;
    camera_->transform().localPosition = {2, 1, -10};
    // Size 5 on 1280 pixels gives 128 pixels a unit. The camera's own x and y map to the middle of
    // the screen, and z is the distance from the camera, 0 - (-10).
    const Vec3 centre = camera_->WorldToScreenPoint({2, 1, 0}, 720, 1280);
    EXPECT_FLOAT_EQ(centre.x, 360);
    EXPECT_FLOAT_EQ(centre.y, 640);
    EXPECT_FLOAT_EQ(centre.z, 10);
    // Screen y grows upwards here: 640 + 5 * 128 = 1280 is the top edge, whereas the quad
    // rectangles elsewhere count y downwards.
    const Vec3 top = camera_->WorldToScreenPoint({2, 6, 0}, 720, 1280); // half the height above
    EXPECT_FLOAT_EQ(top.y, 1280);
    // The third number is the distance in front of the camera, so 10 leads back to world z = 0. By
    // the same scale x is (100 - 360) / 128 + 2, about -0.03.
    const Vec3 back = camera_->ScreenToWorldPoint({100, 200, 10}, 720, 1280);
    const Vec3 again = camera_->WorldToScreenPoint(back, 720, 1280);
    EXPECT_NEAR(again.x, 100, 1e-3);
    EXPECT_NEAR(again.y, 200, 1e-3);
    EXPECT_NEAR(back.z, 0, 1e-5);
}

TEST_F(RenderTest, PassesRunAfterTheWorldInTheirOrder) {
    // Writes into the recorder's event list by reference, so pass entries fall between the
    // renderer's own events and show when each pass ran. The number after the @ is the camera's
    // pixels per unit.
    struct Pass : engine::RenderPass {
        Pass(int order, std::string name, std::vector<std::string>& log)
            : order_(order), name_(std::move(name)), log_(log) {}
        int Order() const override { return order_; }
        void Render(engine::Renderer&, const engine::CameraView& view) override {
            log_.push_back(name_ + "@" + std::to_string(static_cast<int>(view.pixelsPerUnit)));
        }
        int order_;
        std::string name_;
        std::vector<std::string>& log_;
    };
    AddSprite(1, "Default", 0);
    RecordingRenderer recorder;
    engine::RenderSystem system(recorder);
    // The pass with the higher order is added first, so running them in the order of adding would
    // fail the test.
    auto late = std::make_shared<Pass>(10, "effects", recorder.events);
    system.AddPass(late);
    system.AddPass(std::make_shared<Pass>(0, "canvas", recorder.events));
    system.RenderFrame();
    EXPECT_THAT(recorder.events, ElementsAre("begin", "quad", "canvas@100", "effects@100", "end"));

    // BeginFrame does not empty this list, so the first frame's events have to go before the
    // second is checked.
    recorder.events.clear();
    // The test's own shared pointer keeps the pass alive while it is being named for removal.
    system.RemovePass(*late);
    system.RenderFrame();
    EXPECT_THAT(recorder.events, ElementsAre("begin", "quad", "canvas@100", "end"));
}

TEST_F(RenderTest, ABackendWithoutCameraImagesDrawsTheWorldAndLeavesTheEffectsOut) {
    // Counts its runs, so the test can tell an effect left out from one that ran without drawing.
    struct Effect : engine::ImageEffect {
        int runs = 0;
        void OnRenderImage(engine::Renderer&, const engine::RenderImage&) override { ++runs; }
    };
    auto* effect = camera_->gameObject().AddComponent<Effect>();
    AddSprite(1, "Default", 0);
    RecordingRenderer recorder;
    engine::RenderSystem system(recorder);
    system.RenderFrame();
    // The recorder overrides nothing for camera images. The sprite is still drawn once, straight
    // into the frame.
    EXPECT_THAT(recorder.events, ElementsAre("begin", "quad", "end"));
    EXPECT_EQ(effect->runs, 0);
}

TEST_F(RenderTest, InstalledSystemDrawsAtTheRenderPhaseAndStopsWhenReleased) {
    AddSprite(1, "Default", 0);
    RecordingRenderer recorder;
    // The returned owner controls how long the drawing hook lasts. Here the world's Frame triggers
    // the drawing, not a direct RenderFrame call.
    auto system = engine::RenderSystem::Install(*world_, recorder);
    world_->Frame(1.0f / 60);
    EXPECT_EQ(recorder.calls.size(), 1u);
    system.reset();
    // Without this, the first frame's events would make the list non-empty even if nothing more
    // was drawn.
    recorder.events.clear();
    world_->Frame(1.0f / 60);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(RenderTest, GreyKeywordOnTheUIShaderDrawsGreyscale) {
    auto renderer = engine::SoftwareRenderer::Create(200, 200);
    ASSERT_TRUE(renderer);
    engine::SpriteRenderer* sprite = AddSprite(0, "Default", 0);
    // Id 0 made the tint black, which would hide the picture; white shows its own colours.
    sprite->color = {1, 1, 1, 1};
    sprite->sprite = engine::Ref<engine::Sprite>(engine::Sprite::Find("Sprites/Checker"));
    engine::Material& material = sprite->SetMaterial(engine::Material::Create(engine::Shader::kUIDefault));
    engine::RenderSystem system(*renderer);
    // Draws a new frame on each call and returns red, green and blue at the middle of the output,
    // where the sprite sits.
    auto centre = [&] {
        system.RenderFrame();
        engine::SurfacePtr px = renderer->ReadPixels();
        const auto* p = static_cast<const Uint8*>(px->pixels) + 100 * px->pitch + 100 * 4;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    const auto colour = centre();
    // The starting colour must not be grey itself, or the checks below would pass without any
    // greying.
    EXPECT_NE(colour[0], colour[2]);

    material.EnableKeyword(engine::Shader::kGreyKeyword);
    // Enabling the same keyword twice must leave a single entry, so that one DisableKeyword is
    // enough later on.
    material.EnableKeyword(engine::Shader::kGreyKeyword);
    EXPECT_EQ(material.keywords.size(), 1u);
    // The second tint is uneven on purpose: applied after the greying it would colour the picture
    // again and the channels would differ.
    for (const Color tint : {Color{1, 1, 1, 1}, Color{1, 0.2f, 0.1f, 1}}) {
        sprite->color = tint;
        const auto grey = centre();
        EXPECT_EQ(grey[0], grey[1]);
        EXPECT_EQ(grey[1], grey[2]);
    }
    // Back to the tint of the first reading, so that the last comparison differs in nothing but
    // the keyword.
    sprite->color = {1, 1, 1, 1};

    material.DisableKeyword(engine::Shader::kGreyKeyword);
    EXPECT_EQ(centre(), colour);
}

TEST(RenderGeometryTest, SoftwareBackendFillsTrianglesWithVertexColours) {
    auto renderer = engine::SoftwareRenderer::Create(40, 40);
    ASSERT_TRUE(renderer);
    const SDL_Color red{255, 0, 0, 255};
    const SDL_Vertex quad[4] = {
        {{10, 10}, red, {0, 0}}, {{30, 10}, red, {1, 0}}, {{30, 30}, red, {1, 1}}, {{10, 30}, red, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer->BeginFrame({0, 0, 0, 1});
    // With no texture the colour comes from the vertices alone.
    renderer->DrawGeometry(nullptr, quad, 4, indices, 6);
    renderer->EndFrame();
    engine::SurfacePtr px = renderer->ReadPixels();
    ASSERT_TRUE(px);
    auto at = [&](int x, int y) { return static_cast<const Uint8*>(px->pixels) + y * px->pitch + x * 4; };
    EXPECT_EQ(at(20, 20)[0], 255);
    EXPECT_EQ(at(20, 20)[1], 0);
    // Outside the quad, so it keeps the black the frame was cleared to.
    EXPECT_EQ(at(5, 5)[0], 0);
}

TEST(RenderMaterialTest, KeywordsAndPropertiesBelongToOneInstance) {
    auto shared = engine::Material::Create(engine::Shader::kUIDefault);
    shared->SetFloat("_Intensity", 0.5f);
    shared->SetColor("_Vignette_Color", {0, 0, 0, 1});
    // The clone starts with the properties set so far, including the colour. Later changes to it
    // must not reach the material it came from.
    auto copy = shared->Clone();
    copy->EnableKeyword(engine::Shader::kGreyKeyword);
    copy->SetFloat("_Intensity", 1.5f);
    EXPECT_TRUE(copy->DrawsGrey());
    EXPECT_FALSE(shared->DrawsGrey());
    EXPECT_FLOAT_EQ(shared->GetFloat("_Intensity"), 0.5f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Intensity"), 1.5f);
    EXPECT_TRUE(copy->HasProperty("_Vignette_Color"));
    // A property that was never set gives the caller's fallback.
    EXPECT_FLOAT_EQ(copy->GetFloat("_Missing", 7), 7);

    // The keyword means grey only to the shader that knows it.
    auto sprites = engine::Material::Create(engine::Shader::kSpritesDefault);
    sprites->EnableKeyword(engine::Shader::kGreyKeyword);
    EXPECT_FALSE(sprites->DrawsGrey());
}

TEST_F(RenderTest, MissingSpritesAndAtlasEntriesWarnOncePerPath) {
    // Opened before the first lookup, since that is the one expected to warn; the repeat must stay
    // quiet.
    LogCapture log;
    EXPECT_EQ(engine::Sprite::Find("Sprites/Nowhere"), nullptr);
    EXPECT_EQ(engine::Sprite::Find("Sprites/Nowhere"), nullptr);
    EXPECT_EQ(engine::Sprite::Find("SpriteAtlas/Shapes/Nothing"), nullptr);
    EXPECT_EQ(engine::Sprite::Find("SpriteAtlas/Shapes/Nothing"), nullptr);
    EXPECT_EQ(log.Count("Sprites/Nowhere"), 1);
    EXPECT_EQ(log.Count("Nothing"), 1);

    engine::Sprite* square = engine::Sprite::Find("SpriteAtlas/Shapes/Square");
    ASSERT_NE(square, nullptr);
    // A repeated lookup returns the same object, so sprites can be compared by pointer.
    EXPECT_EQ(square, engine::Sprite::Find("SpriteAtlas/Shapes/Square"));
    EXPECT_EQ(square->Rect().w, 100);
    // 100 pixels make one unit, which is why the placement test finds the unscaled arrow 100
    // output pixels wide.
    EXPECT_FLOAT_EQ(square->Size().x, 1);
    EXPECT_EQ(engine::Resources::Load<engine::SpriteAtlas>("SpriteAtlas/Shapes")->SpriteCount(), 3);
}

// Rectangles come from content; a sum of two large edges once overflowed and passed the check.
TEST_F(RenderTest, AtlasRectanglesOutsideTheTextureWarnOnceAndCutNothing) {
    auto atlas = std::make_unique<engine::SpriteAtlas>();
    atlas->texture = "SpriteAtlas/Shapes";
    const auto frame = [](std::string name, std::vector<int> rect) {
        engine::SpriteFrame f;
        f.name = std::move(name);
        f.rect = std::move(rect);
        return f;
    };
    // In wrapping 32-bit arithmetic 2147483647 + 2147483647 gives -2, which would look smaller
    // than the texture's 256. PastTheRight ends at 300, a negative width would pass a check of the
    // right edge alone, and the last rectangle has two of its four numbers.
    const std::vector<engine::SpriteFrame> frames = {
        frame("Wide", {2147483647, 0, 2147483647, 32}),
        frame("Tall", {0, 2147483647, 32, 2147483647}),
        frame("PastTheRight", {200, 0, 100, 10}), // the texture is 256 wide
        frame("NegativeWidth", {0, 0, -5, 10}),   // made in code: no reader checked it
        frame("ShortRect", {1, 2}),
    };
    // Copied and not moved, because the loop below still needs the names.
    atlas->sprites = frames;
    engine::Resources::Provide("SpriteAtlas/Bad", std::move(atlas));
    LogCapture log;
    for (const auto& f : frames) {
        const std::string path = "SpriteAtlas/Bad/" + f.name;
        EXPECT_EQ(engine::Sprite::Find(path), nullptr) << f.name;
        EXPECT_EQ(engine::Sprite::Find(path), nullptr) << f.name;
        // Two lookups of one path must add up to one warning.
        EXPECT_EQ(log.Count("sprite '" + f.name + "' lies outside"), 1) << f.name;
    }
}

TEST_F(RenderTest, MissingSpriteInContentWarnsOnceAndTheRestLoads) {
    LogCapture log;
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "Gone", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/OnlyInThisTest"}]},
        {"name": "Here", "components": [{"type": "SpriteRenderer", "sprite": "SpriteAtlas/Shapes/Square"}]}]})");
    // The same document is loaded twice: both loads must succeed, while the missing sprite is
    // reported in just one of them.
    for (int load = 0; load < 2; ++load) {
        std::vector<std::unique_ptr<engine::GameObject>> roots;
        std::string error;
        ASSERT_TRUE(engine::AssetLoader::BuildObjects(document, "Inline.json", roots, error)) << error;
        ASSERT_EQ(roots.size(), 2u);
        // The component is still built and merely has no sprite; the object is not dropped.
        EXPECT_FALSE(roots[0]->GetComponent<engine::SpriteRenderer>()->sprite);
        EXPECT_TRUE(roots[1]->GetComponent<engine::SpriteRenderer>()->sprite);
    }
    EXPECT_EQ(log.Count("Sprites/OnlyInThisTest"), 1);
}

TEST_F(RenderTest, UnknownSortingLayerWarnsOnceAndSortsAsDefault) {
    LogCapture log;
    // Its order lies between those of the two Default sprites, so it can come out in the middle
    // only if it is sorted in their layer.
    AddSprite(1, "Nonesuch", 1);
    AddSprite(2, "Default", 0);
    AddSprite(3, "Default", 2);
    RecordingRenderer recorder;
    engine::RenderSystem system(recorder);
    system.RenderFrame();
    // The second frame gives the warning a chance to repeat. DrawnIds still lists one frame, since
    // the calls are cleared when it begins.
    system.RenderFrame();
    EXPECT_THAT(recorder.DrawnIds(), ElementsAre(2, 1, 3));
    EXPECT_EQ(log.Count("Nonesuch"), 1);
}

TEST_F(RenderTest, UploadsOfDeadTexturesAreDropped) {
    auto renderer = engine::SoftwareRenderer::Create(64, 64);
    ASSERT_TRUE(renderer);
    {
        // The label lives in its own scope so that it is gone, along with its texture, before the
        // empty frames below.
        engine::TextBlock label;
        label.SetText("temporary");
        renderer->BeginFrame({});
        renderer->DrawText(label, {0, 0, 64, 64});
        renderer->EndFrame();
        EXPECT_EQ(renderer->CachedTextureCount(), 1u);
    }
    // Empty frames give the renderer time to let go of the upload. The test asks that it be gone
    // by the end and does not fix the frame in which that happens.
    for (int i = 0; i < 200; ++i) {
        renderer->BeginFrame({});
        renderer->EndFrame();
    }
    EXPECT_EQ(renderer->CachedTextureCount(), 0u);
}

// ---------------------------------------------------------------- text

class RenderTextTest : public ::testing::Test {
protected:
    // One library shared by all the tests, while GoogleTest builds a new fixture, and so a new
    // style, for each.
    engine::FontLibrary& fonts = engine::FontLibrary::Instance();
    engine::TextStyle style;
};

TEST_F(RenderTextTest, EachRunGetsAFaceThatHasItsGlyphs) {
    std::vector<engine::FontLibrary::Run> runs;
    const std::string text = "close 关闭 ok";
    // Runs are byte ranges with the end excluded. Each of the two ideographs takes three UTF-8
    // bytes, so the runs are 0 to 6, 6 to 13 and 13 to 15.
    fonts.SplitRuns(text, style, runs);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(text.substr(runs[0].begin, runs[0].end - runs[0].begin), "close ");
    // The space stays with the run before it instead of starting a run in the other font.
    EXPECT_EQ(text.substr(runs[1].begin, runs[1].end - runs[1].begin), "关闭 ");
    EXPECT_EQ(runs[0].font, runs[2].font);
    EXPECT_NE(runs[0].font, runs[1].font);
    EXPECT_TRUE(TTF_GlyphIsProvided32(runs[1].font, 0x5173)); // 关

    fonts.SplitRuns("关闭", style, runs);
    // The vector still held three runs, so one run here also shows that SplitRuns replaces its
    // contents and does not append.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(TTF_GlyphIsProvided32(runs[0].font, 0x95ED)); // 闭
}

TEST_F(RenderTextTest, BothScriptsRasteriseAndLatinIsNotBoxes) {
    for (const char* text : {"close", "关闭"}) {
        auto texture = fonts.Rasterise(text, style);
        ASSERT_TRUE(texture) << text;
        // A width above 10 pixels rules out an empty or nearly empty picture.
        EXPECT_GT(texture->Width(), 10) << text;
    }
    // DejaVu Sans alone draws CJK as same-width boxes; the CJK face does not.
    EXPECT_NE(fonts.PreferredSize("关闭", style).x, fonts.PreferredSize("\xEE\x80\x80\xEE\x80\x80", style).x);
}

TEST_F(RenderTextTest, WrapsAtSpacesAndBetweenIdeographsWithinTheWidth) {
    style.wrap = true;
    style.width = 120;
    std::vector<engine::FontLibrary::Line> lines;
    const std::string latin = "open the heavy wooden door";
    fonts.BreakLines(latin, style, lines);
    ASSERT_GT(lines.size(), 1u);
    for (const auto& l : lines) {
        EXPECT_LE(l.width, 120) << latin.substr(l.begin, l.end - l.begin);
        // The space at a break belongs to neither line. Were it left at the start or end, it would
        // add to the width and push aligned text off its edge.
        EXPECT_NE(latin[l.begin], ' ');
        EXPECT_NE(latin[l.end - 1], ' ');
    }

    // No spaces at all, so every break has to fall between two ideographs.
    const std::string cjk = "打开那扇沉重的木门然后离开房间";
    fonts.BreakLines(cjk, style, lines);
    ASSERT_GT(lines.size(), 1u);
    for (const auto& l : lines)
        EXPECT_LE(l.width, 120);

    // A word wider than the box is cut rather than overflowing forever.
    fonts.BreakLines("Supercalifragilistic", style, lines);
    // The word has no space to break at, so more than one line means it was cut.
    EXPECT_GT(lines.size(), 1u);
}

TEST_F(RenderTextTest, NewlinesBreakAndSizesFollowTheLines) {
    std::vector<engine::FontLibrary::Line> lines;
    fonts.BreakLines("one\ntwo\n\nfour", style, lines);
    // The two newlines in a row make an empty third line, which counts towards the height like the
    // others.
    EXPECT_EQ(lines.size(), 4u);
    const engine::Vec2 size = fonts.PreferredSize("one\ntwo\n\nfour", style);
    EXPECT_FLOAT_EQ(size.y, static_cast<float>(4 * fonts.LineHeight(style)));
    EXPECT_EQ(fonts.PreferredSize("", style).x, 0);

    style.fontSize = 48;
    // Measured against a fresh default style, because the fixture's style now holds the larger
    // size.
    EXPECT_GT(fonts.PreferredSize("one", style).x, 1.8f * fonts.PreferredSize("one", engine::TextStyle{}).x);
}

TEST_F(RenderTextTest, BadInputDrawsWithoutCrashing) {
    LogCapture log;
    style.font = "/nowhere/Missing.ttf";
    // Bytes that cannot occur in UTF-8, a three-byte sequence cut short, a four-byte character and
    // a private-use one. Each must still give a texture, even though the font file asked for does
    // not exist.
    for (const char* text :
         {"\xFF\xFE broken", "\xE5\x85", "\xF0\x9F\x98\x80 smile", "\xEE\x80\x80 private"}) {
        auto texture = fonts.Rasterise(text, style);
        EXPECT_TRUE(texture) << text;
    }
    // Four texts were drawn with the same missing font, and its path is reported once.
    EXPECT_EQ(log.Count("Missing.ttf"), 1);
}

TEST_F(RenderTextTest, AlignmentPlacesTheTextInItsBox) {
    RecordingRenderer recorder;
    engine::TextBlock label;
    label.SetText("hi");
    style.alignment = engine::TextAlignment::LowerRight;
    label.SetStyle(style);
    // The recorder has no DrawText of its own; the inherited one ends in a DrawQuad, which is what
    // gets recorded.
    recorder.DrawText(label, {10, 20, 300, 100});
    ASSERT_EQ(recorder.calls.size(), 1u);
    const auto& d = recorder.calls[0].placement.dest;
    // The size of the text depends on the font, so the far edges are checked: 10 + 300 = 310 here
    // and 20 + 100 = 120 below.
    EXPECT_FLOAT_EQ(d.x + d.w, 310);
    EXPECT_FLOAT_EQ(d.y + d.h, 120);

    // A colour change re-tints the same texture instead of rasterising again.
    engine::Texture* before = label.GetTexture();
    style.color = {1, 0, 0, 1};
    label.SetStyle(style);
    // The colour travels with the quad and not in the pixels, so comparing pointers is enough to
    // show that the texture was kept.
    EXPECT_EQ(label.GetTexture(), before);
}

} // namespace
