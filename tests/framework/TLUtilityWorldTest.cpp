/*
 * Checks TLUtility against a live world in two parts. The first builds pairs of sprite renderers
 * from plain key records and looks at the sign of RenederSorting in both directions. The second
 * puts a UI image and a 2D collider at different screen positions, then presses, moves and
 * releases numbered fingers and asks IsPointerOverGameObject and InputDown along the way. Those
 * tests are sequences: what a line expects depends on which fingers the lines before it left down.
 */
#include "engine/EventsTestSupport.h"

#include "framework/core/TLUtility.h"
#include "framework/input/TL2DRaycaster.h"

#include "engine/events/Physics2DEventRaycaster.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <ostream>

namespace {

using engine::Vec2;

// One renderer's three sorting keys.
struct SortKeys {
    const char* layer;
    int order;
    float z;
};

struct SortCase {
    const char* name;
    SortKeys a, b;
    int expected; // sign of RenederSorting(a, b)
};

void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class RenederSortingTest : public UiTest, public ::testing::WithParamInterface<SortCase> {
protected:
    engine::SpriteRenderer& Renderer(const SortKeys& keys) {
        // Under a moved parent, so the world z is what counts, not the local one.
        engine::GameObject& parent = world->CreateGameObject("Parent");
        parent.transform().localPosition = {0, 0, 1};
        engine::GameObject& object = world->CreateGameObject("Renderer", &parent);
        // The parent sits at z 1, so taking 1 off here gives back the wanted world depth: a key of
        // -3 becomes local -4, and 1 + -4 is -3.
        object.transform().localPosition = {0, 0, keys.z - 1};
        auto* renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer->sortingLayerName = keys.layer;
        renderer->sortingOrder = keys.order;
        return *renderer;
    }
};

TEST_P(RenederSortingTest, ComparesLayerThenOrderThenDepthAscending) {
    const SortCase& c = GetParam();
    engine::SpriteRenderer& a = Renderer(c.a);
    engine::SpriteRenderer& b = Renderer(c.b);
    // Reduces a result to -1, 0 or 1, because a comparison may return any positive or negative
    // number: 7 becomes 1 and -7 becomes -1.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    EXPECT_EQ(sign(TLUtility::RenederSorting(a, b)), c.expected);
    // Swapping the arguments must flip the sign, or a sort using the function would have no
    // consistent order; a tie gives 0 both ways.
    EXPECT_EQ(sign(TLUtility::RenederSorting(b, a)), -c.expected);
}

// In the first case a has the smaller order (-5 against 9) and depth (-3 against 9) and must still
// come out greater, so the layer alone decides.
INSTANTIATE_TEST_SUITE_P(
    Keys, RenederSortingTest,
    ::testing::Values(SortCase{"layer before order and depth", {"TLUILayer", -5, -3}, {"Default", 9, 9}, 1},
                      SortCase{"order when the layers tie", {"Default", 1, 5}, {"Default", 2, 0}, -1},
                      SortCase{"depth when layer and order tie", {"Default", 3, 2}, {"Default", 3, -1}, 1},
                      SortCase{"all three tie", {"TLUILayer", 4, 0.5f}, {"TLUILayer", 4, 0.5f}, 0},
                      SortCase{
                          "an unknown layer sorts as Default", {"NoSuchLayer", 1, 0}, {"Default", 1, 0}, 0}));

// The UI fixture (a 100 x 100 image at the screen's centre) over a room seen by the main camera
// (128 screen pixels a world unit) with one object 3 units above the centre.
class PointerOverTest : public EventsTest {
protected:
    void SetUp() override {
        // Has to run first: the world and the canvas used below come from the base fixture.
        EventsTest::SetUp();
        MakeImage("Button", canvas->gameObject(), {100, 100});
        engine::GameObject& camera = world->CreateGameObject("Main Camera");
        camera.transform().localPosition = {0, 0, -10};
        camera.AddComponent<engine::Camera>()->orthographicSize = 5;
        camera.AddComponent<TL2DRaycaster>();
        camera.AddComponent<engine::Physics2DEventRaycaster>();
        engine::GameObject& door = world->CreateGameObject("Door");
        door.transform().localPosition = {0, 3, 0};
        door.AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        Frame();
    }
    static constexpr Vec2 kOverButton{360, 640};
    // The camera shows 2 * 5 = 10 units over 1280 pixels, so 3 units above the centre at y 640 is
    // 384 pixels higher, at y 1024.
    static constexpr Vec2 kOverDoor{360, 640 + 3 * 128};
};

TEST_F(PointerOverTest, OnlyAPointerOnTheUiIsOverAGameObject) {
    EXPECT_FALSE(TLUtility::IsPointerOverGameObject(0)) << "a finger never seen";
    Press(kOverButton, 0);
    Press(kOverDoor, 1);
    EXPECT_TRUE(TLUtility::IsPointerOverGameObject(0));
    EXPECT_FALSE(TLUtility::IsPointerOverGameObject(1)) << "the room is not UI";
    // The same finger slides off the button and back without lifting, so the answer must follow
    // its present position and not where the press began.
    Move(kOverDoor, 0);
    EXPECT_FALSE(TLUtility::IsPointerOverGameObject(0));
    Move(kOverButton, 0);
    EXPECT_TRUE(TLUtility::IsPointerOverGameObject(0));
    Release(kOverButton, 0);
    EXPECT_FALSE(TLUtility::IsPointerOverGameObject(0)) << "a lifted finger is over nothing";
}

TEST_F(PointerOverTest, WithoutAnEventSystemNoPointerIsOverAnything) {
    Press(kOverButton);
    // Asserted first, so that the false below can only come from switching the event system off.
    ASSERT_TRUE(TLUtility::IsPointerOverGameObject(0));
    system->SetEnabled(false);
    EXPECT_FALSE(TLUtility::IsPointerOverGameObject(0));
}

TEST_F(PointerOverTest, InputDownNamesTheFirstFingerOnlyInTheFrameItLands) {
    EXPECT_EQ(TLUtility::InputDown(), -1);
    Press(kOverDoor, 4);
    EXPECT_EQ(TLUtility::InputDown(), 4);
    Frame();
    EXPECT_EQ(TLUtility::InputDown(), -1) << "held";
    Press(kOverButton, 2);
    EXPECT_EQ(TLUtility::InputDown(), -1) << "a second finger is not the first touch";
    Release(kOverDoor, 4);
    Frame();
    EXPECT_EQ(TLUtility::InputDown(), -1) << "the second finger, now first, began frames ago";
    // Once every finger is up, the next one to land counts as the first again, whatever its id.
    Release(kOverButton, 2);
    Press(kOverButton, 7);
    EXPECT_EQ(TLUtility::InputDown(), 7);
}

} // namespace
