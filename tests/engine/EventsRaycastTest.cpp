/*
 * Checks how hits from several raycasters become one ordered list, and that a tap goes to the
 * object in front. Scene tests put sprites with box colliders under a camera and tap them through
 * physics, with the UI taking precedence; the merge test hands fixed hits straight to RaycastAll.
 * Two further tests cover the mapping of axis values to a direction and the rule that a disabled
 * event system handles no input.
 */
#include "EventsTestSupport.h"

#include "engine/events/Physics2DEventRaycaster.h"
#include "engine/events/PointerInputModule.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DRaycasterBase.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace {

using engine::Vec2;
using Lines = std::vector<std::string>;

// Leaves out the objects named "Ghost", as a scene raycaster with filters would.
class GhostFilterRaycaster : public engine::Physics2DRaycasterBase {
public:
    // Filtering runs after the base class has collected its hits, so objects behind a ghost are
    // still in the list and can take the tap.
    void Raycast(Vec2 screen, std::vector<engine::RaycastHit2D>& results) override {
        Physics2DRaycasterBase::Raycast(screen, results);
        std::erase_if(results, [](const engine::RaycastHit2D& h) { return h.gameObject->Name() == "Ghost"; });
    }
};

// Scene objects under a camera of 128 screen pixels a world unit, centred on the screen.
class EventsSceneTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        engine::GameObject& camera = world->CreateGameObject("Main Camera");
        camera.transform().localPosition = {0, 0, -10};
        // This is half the view height in world units: 10 units fill the screen's 1280 pixels,
        // which gives 128 pixels a unit.
        camera.AddComponent<engine::Camera>()->orthographicSize = 5;
        camera.AddComponent<GhostFilterRaycaster>();
        camera.AddComponent<engine::Physics2DEventRaycaster>();
    }
    engine::GameObject& Sprite(const std::string& name, engine::Vec3 at) {
        engine::GameObject& object = world->CreateGameObject(name);
        object.transform().localPosition = at;
        object.AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        return object;
    }
    void TapScene(Vec2 screen) {
        // Brings the colliders up to date with the transforms set by the test before the tap is
        // raycast.
        engine::Physics2D::SyncTransforms();
        Tap(screen);
    }
    Lines Clicks() const {
        Lines clicks;
        for (const auto& line : log)
            if (line.ends_with(":click")) clicks.push_back(line);
        return clicks;
    }
};

TEST_F(EventsSceneTest, ATapReachesTheFrontSpriteThroughTheCamerasRaycaster) {
    Record<EventRecorder>(Sprite("Door", {0, 0, 0}));
    // The camera stands at z -10, so the key at -1 is 9 units away and in front of the door at 10.
    Record<EventRecorder>(Sprite("Key", {0, 0, -1}));
    Frame();
    TapScene(At({}));
    EXPECT_EQ(Clicks(), (Lines{"Key:click"}));
    log.clear();
    // A sprite one unit wide reaches 64 pixels from its centre, so 100 pixels up is a miss.
    TapScene(At({0, 100}));
    EXPECT_TRUE(log.empty()) << "nothing there";
}

TEST_F(EventsSceneTest, HitsTheRaycasterFiltersOutLetTheTapThrough) {
    Record<EventRecorder>(Sprite("Door", {0, 0, 0}));
    Record<EventRecorder>(Sprite("Ghost", {0, 0, -1}));
    Frame();
    TapScene(At({}));
    EXPECT_EQ(Clicks(), (Lines{"Door:click"}));
}

TEST_F(EventsSceneTest, TheUiIsAboveTheWorld) {
    Record<EventRecorder>(Sprite("Door", {0, 0, -5}));
    engine::Image& panel =
        MakeImage("Panel", canvas->gameObject(), {50, 50}); // the sprite is 128 pixels wide
    Record<EventRecorder>(panel.gameObject());
    Frame();
    TapScene(At({}));
    EXPECT_EQ(Clicks(), (Lines{"Panel:click"}));
    log.clear();
    // 40 pixels is past the panel's 25 and within the sprite's 64.
    TapScene(At({40, 0}));
    EXPECT_EQ(Clicks(), (Lines{"Door:click"})) << "beside the panel the sprite is hit";
}

// A raycaster that reports what it is given, for the merge order.
class FixedRaycaster : public engine::BaseRaycaster {
public:
    FixedRaycaster(int priority, std::vector<engine::RaycastResult> hits)
        : priority_(priority), hits_(std::move(hits)) {
        RegisterRaycaster();
    }
    void Raycast(const engine::PointerEventData&, std::vector<engine::RaycastResult>& out) override {
        for (auto hit : hits_) {
            hit.module = this;
            out.push_back(hit);
        }
    }
    int SortOrderPriority() const override { return priority_; }

private:
    int priority_;
    std::vector<engine::RaycastResult> hits_;
};

engine::RaycastResult Hit(engine::GameObject& object, int index, int layer = 0, int order = 0,
                          float distance = 0) {
    engine::RaycastResult r;
    r.gameObject = engine::Ref<engine::GameObject>(&object);
    r.index = index;
    r.sortingLayer = layer;
    r.sortingOrder = order;
    r.distance = distance;
    return r;
}

TEST_F(EventsTest, RaycastAllMergesByPriorityThenSortingThenDistanceAndKeepsEachRaycastersOrder) {
    // Removes the fixture's own raycaster so that just the three below report hits.
    uiRaycaster.reset();
    auto& a = world->CreateGameObject("A");
    auto& b = world->CreateGameObject("B");
    auto& c = world->CreateGameObject("C");
    auto& d = world->CreateGameObject("D");
    auto& e = world->CreateGameObject("E");
    // The world raycaster's own order wins over the sorting values it reports.
    FixedRaycaster world1(0, {Hit(a, 0, 0, 0, 9), Hit(b, 1, 5, 0, 1)});
    FixedRaycaster world2(0, {Hit(c, 0, 0, 3, 5), Hit(d, 1, 0, 0, 2)});
    FixedRaycaster overlay(engine::UiRaycaster::kPriority, {Hit(e, 0)});
    engine::PointerEventData data(system);
    std::vector<engine::RaycastResult> results;
    system->RaycastAll(data, results);
    Lines names;
    for (const auto& r : results)
        names.push_back(r.gameObject->Name());
    // E leads through its priority. C precedes A because its sorting order of 3 beats 0, and B
    // stays behind A despite layer 5 because both come from one raycaster, whose index order
    // holds.
    EXPECT_EQ(names, (Lines{"E", "C", "A", "B", "D"}));
}

struct DirectionCase {
    Vec2 axis;
    engine::MoveDirection expected;
};

TEST(EventsMoveDirection, AxisValuesInsideTheDeadZoneMeanNoDirection) {
    // The length of the axis is tested against 0.6: (0.5, 0.3) is about 0.58 and gives none, while
    // (0.6, 0) lies on the limit and counts. Past it the larger component picks the direction, and
    // the tie in (0.5, -0.5), about 0.71 long, goes to the vertical.
    const DirectionCase cases[] = {
        {{0, 0}, engine::MoveDirection::None},     {{0.5f, 0.3f}, engine::MoveDirection::None},
        {{0.6f, 0}, engine::MoveDirection::Right}, {{-1, 0.2f}, engine::MoveDirection::Left},
        {{0.3f, 0.9f}, engine::MoveDirection::Up}, {{0.5f, -0.5f}, engine::MoveDirection::Down},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.axis.x << ", " << c.axis.y);
        EXPECT_EQ(engine::BaseInputModule::DetermineMoveDirection(c.axis.x, c.axis.y, 0.6f), c.expected);
    }
}

TEST_F(EventsTest, OnlyTheCurrentEventSystemRunsItsModule) {
    engine::Image& image = MakeImage("Target", canvas->gameObject(), {100, 100});
    Record<EventRecorder>(image.gameObject());
    Frame();
    system->SetEnabled(false);
    Tap(At({}));
    EXPECT_TRUE(log.empty());
    system->SetEnabled(true);
    Tap(At({}));
    // One click in total: the tap made while the system was disabled is not replayed.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Target:click"), 1);
}

} // namespace
