/*
 * Checks how canvases are scaled, sorted, hit-tested and turned into one draw list. The fixture
 * builds small scenes of cameras, canvases and images in the test world and calls Update() by hand
 * on a UiSystem of its own, then reads the draw list and raycasts from it. Changes of size,
 * sibling order or colour are followed by another Update() before they are checked, while the
 * raycast target flag is expected to count at once. The last test instead installs a system in the
 * world and lets a frame drive it.
 */
#include "UiTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Canvas;
using engine::CanvasScaler;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::ScaleMode;
using engine::ScreenMatchMode;
using engine::Vec2;

class UiCanvasTest : public UiTest {
protected:
    // A root canvas; with a camera it is drawn through it.
    Canvas& MakeCanvas(const std::string& name, engine::Camera* camera = nullptr, int order = 0) {
        RectTransform& rt = Rect(name, nullptr);
        auto* canvas = rt.gameObject().AddComponent<Canvas>();
        canvas->sortingOrder = order;
        if (camera) {
            canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = camera;
        }
        // Sizes the rectangle now, once the render mode and camera are set. The coordinate test
        // converts points without ever calling ui.Update(), so it depends on this call.
        canvas->UpdateRootRect();
        return *canvas;
    }
    engine::Camera& MakeCamera(engine::Vec3 position) {
        engine::GameObject& object = world->CreateGameObject("Camera");
        object.transform().localPosition = position;
        return *object.AddComponent<engine::Camera>();
    }
    engine::Image& MakeImage(const std::string& name, engine::GameObject& parent, Vec2 size, Vec2 at = {}) {
        auto& object = world->CreateGameObject(name, &parent);
        auto& rt = static_cast<RectTransform&>(object.ReplaceTransform(std::make_unique<RectTransform>()));
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(at);
        return *object.AddComponent<engine::Image>();
    }
    std::vector<std::string> DrawnNames(const engine::UiSystem& system) {
        std::vector<std::string> names;
        for (const auto& item : system.DrawList().items)
            names.push_back(item.graphic->gameObject().Name());
        return names;
    }
    engine::UiSystem ui;
};

struct ScalerCase {
    const char* name;
    ScaleMode mode;
    ScreenMatchMode match;
    float matchWidthOrHeight;
    int width, height;
    float expected;
};

TEST_F(UiCanvasTest, ScalerComputesTheScaleFactorFromTheScreen) {
    // A 1280 x 1136 screen gives a width ratio of 2 and a height ratio of 1. Half way between them
    // is 2^0.5 * 1^0.5 = 1.414, where a plain average would give 1.5. A weight of 3 is clamped to
    // 1 and yields the height ratio, and a screen of zero size falls back to 1 rather than 0.
    const ScalerCase cases[] = {
        {"constant", ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1080, 1920, 2},
        {"match width", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1080, 1920,
         1.6875f},
        {"match height", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, 1536, 2048,
         2048.0f / 1136},
        {"half way, logarithmic", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f,
         1280, 1136, std::sqrt(2.0f)},
        {"match beyond 1 clamps", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 3,
         1280, 1136, 1},
        {"expand takes the smaller ratio", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1280,
         1136, 1},
        {"shrink takes the larger ratio", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, 1280,
         1136, 2},
        {"empty screen", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 0, 0, 1},
    };
    CanvasScaler scaler;
    scaler.scaleFactor = 2;
    scaler.referenceResolution = {640, 1136};
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(c.name);
        scaler.uiScaleMode = c.mode;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.width, c.height), c.expected, 1e-4);
    }
}

TEST_F(UiCanvasTest, RootCanvasCoversTheScreenInReferenceUnits) {
    engine::Screen::SetSize(1080, 1920);
    Canvas& canvas = MakeCanvas("Canvas");
    auto* scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {640, 1136};
    ui.Update();
    auto& rt = static_cast<RectTransform&>(canvas.transform());
    EXPECT_FLOAT_EQ(canvas.scaleFactor, 1.6875f);
    EXPECT_NEAR(rt.rect().width, 640, 1e-3);
    // Matching the width lets the height follow the screen's shape: 1920 / 1.6875 is about 1137.8
    // units, not the 1136 of the reference.
    EXPECT_NEAR(rt.rect().height, 1920 / 1.6875f, 1e-3);
    // Overlay: canvas space is screen pixels, centred on the screen.
    EXPECT_FLOAT_EQ(rt.localPosition.x, 540);
    EXPECT_FLOAT_EQ(rt.localScale.x, 1.6875f);

    engine::Screen::SetSize(1536, 2048);
    scaler->matchWidthOrHeight = 1;
    ui.Update();
    EXPECT_NEAR(rt.rect().height, 1136, 1e-3);
}

TEST_F(UiCanvasTest, ScreenPointToLocalPointWithAndWithoutACamera) {
    // 720 x 1280 screen, camera size 5: 128 screen pixels a world unit.
    engine::Camera& camera = MakeCamera({3, -2, -10});
    Canvas& cameraCanvas = MakeCanvas("CameraCanvas", &camera);
    Canvas& overlay = MakeCanvas("Overlay");
    // Both canvases must give the same numbers. The camera stands away from the origin, so a
    // conversion that ignored its position would fail on the first one.
    for (Canvas* canvas : {&cameraCanvas, &overlay}) {
        SCOPED_TRACE(canvas->gameObject().Name());
        engine::Image& image = MakeImage("Target", canvas->gameObject(), {100, 100}, {40, 0});
        auto& rt = *image.rectTransform();
        const engine::Camera* eye = canvas->EventCamera();
        Vec2 local;
        // The image's centre is at screen (400, 640), 40 to the right of the screen's centre, so
        // the point (410, 665) lies at (10, 25) from its pivot.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {360 + 40 + 10, 640 + 25},
                                                                             eye, local));
        EXPECT_NEAR(local.x, 10, 1e-3);
        EXPECT_NEAR(local.y, 25, 1e-3);
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {360 + 40 + 49, 640}, eye));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {360 + 40 + 51, 640}, eye));
        const Vec2 back = RectTransformUtility::WorldToScreenPoint(eye, rt.TransformPoint({10, 25, 0}));
        EXPECT_NEAR(back.x, 410, 1e-2);
        EXPECT_NEAR(back.y, 665, 1e-2);
    }
}

TEST_F(UiCanvasTest, DrawOrderIsCanvasSortingThenHierarchyAndRaycastsTakeTheTopmostTarget) {
    // High is created first, so its place after Low's images comes from the sorting order and not
    // from creation.
    Canvas& high = MakeCanvas("High", nullptr, 5);
    Canvas& low = MakeCanvas("Low", nullptr, 0);
    engine::Image& back = MakeImage("Back", low.gameObject(), {400, 400});
    engine::Image& front = MakeImage("Front", low.gameObject(), {100, 100});
    // Drawn straight after its parent and before Front, since the hierarchy is walked depth first.
    // Its offset keeps it clear of the points tested below.
    MakeImage("Child", back.gameObject(), {10, 10}, {300, 300});
    engine::Image& popup = MakeImage("Popup", high.gameObject(), {50, 50}, {200, 0});
    // A nested canvas that overrides the sorting draws as its own layer, above both.
    auto& nested = world->CreateGameObject("Nested", &low.gameObject());
    nested.ReplaceTransform(std::make_unique<RectTransform>());
    auto* nestedCanvas = nested.AddComponent<Canvas>();
    nestedCanvas->overrideSorting = true;
    nestedCanvas->sortingOrder = 9;
    MakeImage("Badge", nested, {20, 20}, {-200, 0});
    ui.Update();
    EXPECT_EQ(DrawnNames(ui), (std::vector<std::string>{"Back", "Child", "Front", "Popup", "Badge"}));
    ASSERT_EQ(ui.DrawList().layers.size(), 3u);
    EXPECT_EQ(ui.DrawList().layers[2].sortingOrder, 9);

    const Vec2 centre{360, 640};
    EXPECT_EQ(ui.Raycast(centre), &front);
    front.raycastTarget = false;
    EXPECT_EQ(ui.Raycast(centre), &back);
    EXPECT_EQ(ui.Raycast({360 + 200, 640}), &popup);
    EXPECT_EQ(ui.Raycast({10, 10}), nullptr);
    std::vector<engine::Graphic*> all;
    // Results run from the topmost down. Back spans x 160 to 560, so this point sits exactly on
    // its right edge and is still expected to hit.
    ui.RaycastAll({360 + 200, 640}, all);
    EXPECT_EQ(all, (std::vector<engine::Graphic*>{&popup, &back}));

    // Later siblings draw above earlier ones: moving Back last puts it on top.
    back.transform().SetAsLastSibling();
    // Front must be a target again, otherwise Back would win at the centre whatever the order.
    front.raycastTarget = true;
    ui.Update();
    EXPECT_EQ(ui.Raycast(centre), &back);
    world->Destroy(back.gameObject());
    Frame();
    EXPECT_EQ(ui.Raycast(centre), &front) << "destroyed graphics leave the order";
}

// Answers false inside a hole, so touches there pass through.
class HoleFilter : public engine::Component, public engine::RaycastFilter {
public:
    // True lets the image on the same object take the hit. The hole is a vertical band, x 350 to
    // 370 inclusive, whatever the y.
    bool IsRaycastLocationValid(Vec2 screenPoint, const engine::Camera*) override {
        return screenPoint.x < 350 || screenPoint.x > 370;
    }
};

TEST_F(UiCanvasTest, RaycastFiltersLetPointsThroughAHole) {
    Canvas& canvas = MakeCanvas("Canvas");
    engine::Image& under = MakeImage("Under", canvas.gameObject(), {100, 100});
    engine::Image& mask = MakeImage("Mask", canvas.gameObject(), {720, 1280});
    mask.gameObject().AddComponent<HoleFilter>();
    ui.Update();
    // Mask covers the screen above Under. At x 360 its filter refuses the point and the search
    // goes on to Under; x 340 is also inside Under, but there the filter accepts and Mask wins.
    EXPECT_EQ(ui.Raycast({360, 640}), &under);
    EXPECT_EQ(ui.Raycast({340, 640}), &mask);
}

// Mirrors the mesh horizontally about the rectangle's centre.
class Mirror : public engine::MeshModifier {
public:
    // Vertices are relative to the pivot, so negating x mirrors about the pivot, which is the
    // centre only when the pivot is there. With a lower-left pivot a quad from 0 to 100 becomes
    // one from 0 to -100.
    void ModifyMesh(engine::UiMesh& mesh) override {
        for (auto& v : mesh.vertices)
            v.position.x = -v.position.x;
        ++runs;
    }
    int runs = 0;
};

TEST_F(UiCanvasTest, MeshModifiersEditTheMeshOnlyWhenItIsRebuilt) {
    Canvas& canvas = MakeCanvas("Canvas");
    engine::Image& image = MakeImage("Image", canvas.gameObject(), {100, 50});
    // Puts the lower-left corner at the canvas centre, screen x 360. Mirrored, that corner stays
    // at 360 and the opposite one moves from 460 to 260.
    image.rectTransform()->pivot = {0, 0};
    auto* mirror = image.gameObject().AddComponent<Mirror>();
    ui.Update();
    ui.Update();
    EXPECT_EQ(mirror->runs, 1) << "an unchanged graphic keeps its mesh";
    const auto& v = ui.DrawList().vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].position.x, 360); // the lower-left corner, mirrored onto the pivot
    EXPECT_FLOAT_EQ(v[2].position.x, 360 - 100);
    EXPECT_EQ(v[0].uv, (Vec2{0, 0}));

    image.color = {1, 0, 0, 1};
    ui.Update();
    EXPECT_EQ(mirror->runs, 2);
    EXPECT_EQ(ui.DrawList().vertices[0].color, (engine::Color{1, 0, 0, 1}));
    // Switching the modifier off must also rebuild the mesh, or the mirrored corner would stay at
    // 260 instead of returning to 460.
    mirror->SetEnabled(false);
    ui.Update();
    EXPECT_FLOAT_EQ(ui.DrawList().vertices[2].position.x, 360 + 100);
}

TEST_F(UiCanvasTest, TextLabelsAreListedWithoutMeshes) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& label = world->CreateGameObject("Label", &canvas.gameObject());
    label.ReplaceTransform(std::make_unique<RectTransform>());
    label.AddComponent<engine::Text>()->text = "close";
    ui.Update();
    ASSERT_EQ(ui.DrawList().items.size(), 1u);
    EXPECT_TRUE(ui.DrawList().items[0].isText);
    EXPECT_EQ(ui.DrawList().items[0].indexCount, 0u);
}

TEST_F(UiCanvasTest, InstalledSystemLaysOutInTheRenderPhase) {
    auto installed = engine::UiSystem::Install(*world);
    Canvas& canvas = MakeCanvas("Canvas");
    MakeImage("Image", canvas.gameObject(), {10, 10});
    Frame();
    EXPECT_EQ(installed->DrawList().items.size(), 1u);
    // Drops the test's handle, so the next frame runs with the system gone and must cope.
    installed.reset();
    Frame(); // the world's hook holds no strong link
}

} // namespace
