/*
 * Checks how a drag entry turns a screen point into a position inside its parent's rectangle. The
 * fixture builds a canvas, an offset layer and a dragged view, and the tests call MovePosition
 * directly, with no drag manager or input involved. The cases differ in what stands above the
 * view: a canvas layer without a camera, a world rectangle seen through one, or a plain object.
 */
#include "engine/UiTestSupport.h"

#include "framework/drag/UIDragEntry.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A dragged view inside a 400 x 400 layer placed 100 right and 50 up of the screen centre.
class UIDragEntryTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::RectTransform& root = Rect("Canvas", nullptr, {720, 1280});
        root.gameObject().AddComponent<engine::Canvas>()->UpdateRootRect();
        layer = &Rect("Layer", root, {400, 400});
        layer->SetAnchoredPosition({100, 50});
        view = &Rect("DragItem", *layer, {80, 80});
        entry = view->gameObject().AddComponent<UIDragEntry>();
    }

    engine::RectTransform* layer = nullptr;
    engine::RectTransform* view = nullptr;
    UIDragEntry* entry = nullptr;
};

TEST_F(UIDragEntryTest, TheViewSitsUnderTheScreenPointInItsParentsRectangle) {
    // The centre of the 720 x 1280 canvas is (360, 640), so the point lies (150, 80) from it;
    // taking off the layer's offset (100, 50) leaves (50, 30).
    entry->MovePosition(nullptr, {360 + 150, 640 + 80, 7});
    EXPECT_EQ(entry->m_Pos, (Vec2{50, 30}));
    EXPECT_EQ(view->localPosition.x, 50);
    EXPECT_EQ(view->localPosition.y, 30);
    EXPECT_EQ(view->localPosition.z, 0) << "the screen depth is not a UI depth";
    EXPECT_EQ(view->anchoredPosition, (Vec2{50, 30})) << "the rectangle keeps the move at its next layout";
}

TEST_F(UIDragEntryTest, ThroughACameraTheScreenPointIsSeenInTheWorld) {
    // A rectangle in the world under a camera of 128 screen pixels a unit, centred on the screen.
    engine::GameObject& cameraObject = world->CreateGameObject("Main Camera");
    cameraObject.transform().localPosition = {0, 0, -10};
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    // A size of 5 shows 10 world units over 1280 pixels, so the point below, 128 right and 64 up
    // of the centre, must read as (1, 0.5).
    camera->orthographicSize = 5;
    engine::RectTransform& board = Rect("Board", nullptr, {4, 4});
    view->gameObject().SetParent(&board.gameObject());
    entry->MovePosition(camera, {360 + 128, 640 + 64, 0});
    EXPECT_NEAR(entry->m_Pos.x, 1, 1e-4);
    EXPECT_NEAR(entry->m_Pos.y, 0.5f, 1e-4);
}

TEST_F(UIDragEntryTest, WithoutARectangleAboveItTheViewStaysPut) {
    engine::GameObject& plain = world->CreateGameObject("Plain");
    // Plain has an ordinary transform, so there is no parent rectangle to convert the point into;
    // m_Pos must keep its default as well.
    view->gameObject().SetParent(&plain);
    const Vec3 before = view->localPosition;
    entry->MovePosition(nullptr, {10, 10, 0});
    EXPECT_EQ(view->localPosition.x, before.x);
    EXPECT_EQ(view->localPosition.y, before.y);
    EXPECT_EQ(entry->m_Pos, (Vec2{}));
}

} // namespace
