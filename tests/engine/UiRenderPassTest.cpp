#include "UiTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::RectTransform;

// Hands the UI a grey material of its own instead of the graphic's.
class GreyingModifier : public engine::Component, public engine::IMaterialModifier {
public:
    GreyingModifier() : grey_(engine::Material::Create(engine::Shader::kUIDefault)) {
        grey_->EnableKeyword(engine::Shader::kGreyKeyword);
    }
    engine::Material* GetModifiedMaterial(engine::Material*) override { return grey_.get(); }

private:
    std::unique_ptr<engine::Material> grey_;
};
using engine::Vec2;

// A 200 x 200 software frame with the UI pass installed the way the game wires it.
class UiRenderPassTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Screen::SetSize(200, 200);
        renderer = engine::SoftwareRenderer::Create(200, 200);
        ASSERT_NE(renderer, nullptr);
        ui = engine::UiSystem::Install(*world);
        render = engine::RenderSystem::Install(*world, *renderer);
        pass = std::make_shared<engine::UiRenderPass>(ui);
        render->AddPass(pass);
    }
    engine::Canvas& MakeCanvas(engine::Camera* camera) {
        RectTransform& rt = Rect("Canvas", nullptr);
        auto* canvas = rt.gameObject().AddComponent<engine::Canvas>();
        if (camera) {
            canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = camera;
        }
        return *canvas;
    }
    engine::Image& MakeImage(engine::GameObject& parent, Vec2 size, Vec2 at, engine::Color color) {
        RectTransform& rt = Rect("Image", &parent, size);
        rt.SetAnchoredPosition(at);
        auto* image = rt.gameObject().AddComponent<engine::Image>();
        image->color = color;
        return *image;
    }
    // The pixel at (x, y) from the top-left corner of the last frame.
    engine::Color32 Pixel(int x, int y) {
        if (!pixels) pixels = renderer->ReadPixels();
        const auto* row = static_cast<const unsigned char*>(pixels->pixels) + y * pixels->pitch;
        const unsigned char* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    void Frame() {
        UiTest::Frame();
        pixels.reset();
    }
    std::unique_ptr<engine::SoftwareRenderer> renderer;
    engine::SurfacePtr pixels;
    std::shared_ptr<engine::UiSystem> ui;
    std::shared_ptr<engine::RenderSystem> render;
    std::shared_ptr<engine::UiRenderPass> pass;
};

TEST_F(UiRenderPassTest, OverlayCanvasDrawsImagesInHierarchyOrderAtTheirScreenPlaces) {
    engine::Canvas& canvas = MakeCanvas(nullptr);
    MakeImage(canvas.gameObject(), {100, 100}, {0, 0}, {1, 0, 0, 1});
    MakeImage(canvas.gameObject(), {20, 20}, {40, 40}, {0, 0, 1, 1}); // upper right, above the red
    Frame();
    EXPECT_EQ(Pixel(100, 100), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(140, 60), (engine::Color32{0, 0, 255, 255})) << "y grows up on canvases, down in pixels";
    EXPECT_EQ(Pixel(10, 10), (engine::Color32{0, 0, 0, 255}));
}

TEST_F(UiRenderPassTest, CameraCanvasDrawsImagesAndMixedScriptLabelsThroughItsCamera) {
    engine::GameObject& eye = world->CreateGameObject("Camera");
    eye.transform().localPosition = {0, 0, -10};
    auto* camera = eye.AddComponent<engine::Camera>();
    camera->backgroundColor = {0, 1, 0, 1};
    engine::Canvas& canvas = MakeCanvas(camera);
    MakeImage(canvas.gameObject(), {40, 40}, {-50, 0}, {1, 1, 1, 1});
    RectTransform& label = Rect("Label", &canvas.gameObject(), {150, 40});
    label.gameObject().AddComponent<engine::Text>()->text = "关闭 close";
    Frame();
    EXPECT_EQ(Pixel(50, 100), (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(190, 10), (engine::Color32{0, 255, 0, 255}));
    int inked = 0; // dark glyph pixels inside the label's box right of the image
    for (int y = 80; y < 120; ++y)
        for (int x = 75; x < 175; ++x)
            if (Pixel(x, y).g < 128) ++inked;
    EXPECT_GT(inked, 20);
}

// A scroll view 100 wide in the middle of the frame whose viewport is its left 80: the content
// runs 300 wide under the viewport, the scrollbar sits right of it, outside the viewport.
TEST_F(UiRenderPassTest, ScrollViewsDrawAndTakeHitsOnlyInsideTheirViewport) {
    engine::Canvas& canvas = MakeCanvas(nullptr);
    RectTransform& scroll = Rect("Scroll", &canvas.gameObject(), {100, 60});
    RectTransform& viewport = Rect("Viewport", scroll, {80, 60});
    viewport.SetAnchoredPosition({-10, 0});
    RectTransform& content = Rect("Content", viewport, {300, 60});
    engine::Image& strip = MakeImage(content.gameObject(), {300, 40}, {0, 0}, {1, 0, 0, 1});
    engine::Image& bar = MakeImage(scroll.gameObject(), {20, 60}, {40, 0}, {0, 0, 1, 1});
    auto* view = scroll.gameObject().AddComponent<engine::ScrollRect>();
    view->content = engine::Ref<RectTransform>(&content);
    view->viewport = engine::Ref<RectTransform>(&viewport);
    Frame();

    struct Case {
        int x, y;
        engine::Color32 drawn;
        const engine::Graphic* hit;
        const char* what;
    };
    const engine::Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    const Case cases[] = {
        {100, 100, red, &strip, "inside the viewport"},
        {51, 100, red, &strip, "at the viewport's left edge"},
        {45, 100, black, nullptr, "content left of the viewport"},
        {145, 100, blue, &bar, "the scrollbar, outside the viewport but not under it"},
        {20, 100, black, nullptr, "content far outside"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pixel(c.x, c.y), c.drawn) << c.what;
        EXPECT_EQ(ui->Raycast({c.x + 0.5f, 200 - c.y - 0.5f}), c.hit) << c.what;
    }

    view->SetEnabled(false);
    Frame();
    EXPECT_EQ(Pixel(20, 100), red) << "a scroll view switched off clips nothing";
}

} // namespace

TEST_F(UiRenderPassTest, TheMaterialAModifierHandsOverIsTheOneDrawn) {
    engine::Canvas& canvas = MakeCanvas(nullptr);
    engine::Image& image = MakeImage(canvas.gameObject(), {100, 100}, {0, 0}, {1, 0, 0, 1});
    Frame();
    EXPECT_EQ(Pixel(100, 100), (engine::Color32{255, 0, 0, 255}));
    auto* modifier = image.gameObject().AddComponent<GreyingModifier>();
    Frame();
    const engine::Color32 grey = Pixel(100, 100);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    modifier->SetEnabled(false);
    Frame();
    EXPECT_EQ(Pixel(100, 100), (engine::Color32{255, 0, 0, 255})) << "a disabled modifier has no say";
}

// A level list of 10,000 rows once kept a texture for every row's label (1.1 GB): only labels that
// reach the screen are rasterised, judged by the size the text will have, not by its box.
TEST_F(UiRenderPassTest, LabelsWhollyOffTheScreenAreNotRasterisedUntilTheyComeIntoView) {
    engine::Canvas& canvas = MakeCanvas(nullptr);
    RectTransform& column = Rect("Column", &canvas.gameObject(), {200, 40});
    for (int row = 0; row < 200; ++row) { // rows 40 high from the top of the frame down
        RectTransform& label = Rect("Row" + std::to_string(row), column, {200, 40});
        label.SetAnchoredPosition({0, 80.0f - 40.0f * static_cast<float>(row)});
        label.gameObject().AddComponent<engine::Text>()->text = "row " + std::to_string(row);
    }
    // Its box lies right of the frame, its right-aligned text reaches back into it.
    RectTransform& overhang = Rect("Overhang", &canvas.gameObject(), {10, 40});
    overhang.SetAnchoredPosition({110, 0});
    auto* wide = overhang.gameObject().AddComponent<engine::Text>();
    wide->text = "a label wider than its box";
    wide->alignment = engine::TextAnchor::MiddleRight;
    wide->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    wide->color = {1, 0, 0, 1};
    Frame();
    EXPECT_EQ(pass->RasterisedLabels(), 5u + 1u) << "rows 0-4 and the overhanging label";
    int red = 0;
    for (int y = 90; y < 110; ++y)
        for (int x = 0; x < 200; ++x)
            if (Pixel(x, y).r > 128 && Pixel(x, y).g < 100) ++red;
    EXPECT_GT(red, 10) << "the overhanging text is drawn";

    column.SetAnchoredPosition({0, 400}); // rows 10-14 now fill the frame
    Frame();
    EXPECT_EQ(pass->RasterisedLabels(), 10u + 1u);
}
