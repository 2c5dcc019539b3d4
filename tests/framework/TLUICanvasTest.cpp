/*
 * Checks the UI canvas that the director holds after boot: the scene it lives in, its camera and
 * sorting layer, its scaler and the views it adopts. The cases fetch it through TLDirector::SP and
 * then act on it directly, by a scene load or by events. A second fixture boots other content, in
 * which the director ends up with no canvas and one problem is reported.
 */
#include "TLUIFixture.h"

#include "framework/core/TLEngineConfig.h"
#include "framework/ui/TLUICanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

using namespace tlui_test;

namespace {

class UICanvasTest : public UiFixture {};

TEST_F(UICanvasTest, TheDirectorBuildsAPersistentCanvasThatTakesEachScenesCamera) {
    TLUICanvas* canvas = TLDirector::SP->UICanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->gameObject().GetScene(), &world_->PersistentScene());
    ASSERT_NE(canvas->Canvas(), nullptr);
    EXPECT_EQ(canvas->Canvas()->renderMode, engine::RenderMode::ScreenSpaceCamera);
    ASSERT_NE(TLDirector::SP->MainCamera(), nullptr);
    EXPECT_EQ(canvas->Camera(), TLDirector::SP->MainCamera());
    EXPECT_EQ(canvas->Canvas()->sortingLayerName, TLEngineConfig::TLUICanavsSortingLayer);

    // Kept only for comparing addresses: the first scene's camera need not exist after the load,
    // so it must not be dereferenced.
    engine::Camera* firstCamera = canvas->Camera();
    world_->LoadScene("Second");
    Frames(1);
    EXPECT_EQ(TLDirector::SP->UICanvas(), canvas);
    EXPECT_NE(canvas->Camera(), firstCamera);
    EXPECT_EQ(canvas->Camera(), TLDirector::SP->MainCamera());
}

TEST_F(UICanvasTest, TheCanvasMatchesTheScreenLikeTheDirector) {
    auto* scaler = TLDirector::SP->UICanvas()->gameObject().GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->uiScaleMode, engine::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution, TLDirector::SP->EngineConfig()->ReferenceResolution());
    EXPECT_EQ(scaler->matchWidthOrHeight, TLDirector::SP->MatchWidthOrHeight());
}

TEST_F(UICanvasTest, SettingTheCameraItAlreadyHasChangesNoSorting) {
    TLUICanvas* canvas = TLDirector::SP->UICanvas();
    engine::Canvas* engineCanvas = canvas->Canvas();
    // These two values act as markers. If setting the same camera ran the full path, "Default"
    // would be replaced by the UI layer.
    engineCanvas->sortingLayerName = "Default";
    engineCanvas->sortingOrder = 5;
    canvas->SetCamera(canvas->Camera());
    EXPECT_EQ(engineCanvas->sortingLayerName, "Default");
    EXPECT_EQ(engineCanvas->sortingOrder, 5);

    canvas->SetCamera(nullptr); // a different camera: the UI layer again, order kept
    EXPECT_EQ(engineCanvas->sortingLayerName, TLEngineConfig::TLUICanavsSortingLayer);
    EXPECT_EQ(engineCanvas->sortingOrder, 5);
}

TEST_F(UICanvasTest, RemovingAViewTheCanvasNeverAdoptedChangesNothing) {
    auto ctrl = Register(1, "PanelA");
    Raise(TLUIEvent::UIShow, 1);
    auto other = Register(2, "PanelB");
    Raise(TLUIEvent::UICreate, 2);
    // PanelB was created but not shown, so the canvas holds PanelA's view alone and is asked to
    // remove a real view that it does not have.
    const std::array<engine::Variant, 1> stranger{
        engine::Variant(engine::Ref<engine::Object>(other->View()))};
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIRemoveCanvas, stranger);
    // A number in place of a view must be ignored by both the add and the remove handler, which
    // leaves the count at 1.
    const std::array<engine::Variant, 1> notAView{engine::Variant(3)};
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIRemoveCanvas, notAView);
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIAddCanvas, notAView);
    EXPECT_EQ(TLDirector::SP->UICanvas()->Views().size(), 1u);
}

TEST_F(UICanvasTest, AdoptionKeepsTheViewsLocalPlacement) {
    auto ctrl = Register(1, "PanelA");
    Raise(TLUIEvent::UICreate, 1);
    engine::Transform& t = ctrl->View()->transform();
    // Adoption happens in the show below. A reparenting that kept the world placement would
    // recompute these local values from the canvas's transform.
    t.localScale = {1, 1, 1};
    t.localEulerAngles = {0, 0, 0};
    Raise(TLUIEvent::UIShow, 1);
    EXPECT_EQ(t.localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(t.localEulerAngles, (engine::Vec3{0, 0, 0}));
}

class UICanvasMissingTest : public UiFixture {
protected:
    // Set in the constructor because SetUp reads both members. With firstScene_ empty, SetUp skips
    // the scene load.
    UICanvasMissingTest() {
        root_ = "framework-ui/no-canvas";
        firstScene_.clear();
    }
};

TEST_F(UICanvasMissingTest, ContentWithoutTheCanvasTemplateBootsWithAWarning) {
    EXPECT_EQ(TLDirector::SP->UICanvas(), nullptr);
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("TLUICanvas"), std::string::npos);
}

} // namespace
