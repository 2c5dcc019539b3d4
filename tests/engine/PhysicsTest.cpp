/*
 * Runs the 2D physics against small worlds built in code: point queries, polygon cutting, trigger
 * callbacks, camera raycasts and colliders read from scene JSON. A base fixture owns the world and
 * turns query results into lists of object names, which the tests compare with expected lists. The
 * trigger fixture adds the physics to the world's frame and gathers callbacks from its listeners
 * in one shared journal. The raycaster fixture adds a camera whose scale gives round pixel
 * numbers. Table tests rebuild the world for each row by calling SetUp and TearDown themselves.
 */
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ITriggerListener2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DRaycasterBase.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/PolygonTriangulator.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/AssetLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::PolygonCollider2D;
using engine::Vec2;
using engine::Vec3;

// The members are public because the lambdas in the shape table build their objects through a
// PhysicsTest reference.
class PhysicsTest : public ::testing::Test {
public:
    // The screen size is fixed because the raycaster tests compute their pixel positions from it.
    // Table tests call this again for each row to start from a new world.
    void SetUp() override {
        engine::Time::Reset();
        engine::Screen::SetSize(720, 1280);
        world = std::make_unique<engine::World>();
    }
    // After a table test this runs once more on a world that is already gone; resetting an empty
    // pointer does nothing.
    void TearDown() override { world.reset(); }

    // The position is local, so with a parent it is relative to that parent's place, turn and
    // scale.
    GameObject& Object(const std::string& name, Vec3 position = {}, GameObject* parent = nullptr) {
        GameObject& go = world->CreateGameObject(name, parent);
        go.transform().localPosition = position;
        return go;
    }
    BoxCollider2D& Box(const std::string& name, Vec3 position, Vec2 size = {1, 1}) {
        auto* box = Object(name, position).AddComponent<BoxCollider2D>();
        box->size = size;
        return *box;
    }
    // Names of the colliders under the point, front-most first.
    static std::vector<std::string> Hits(Vec2 point, int limit = 0) {
        // The sync lets a test query straight after writing a transform or a collider field,
        // without running a frame in between.
        Physics2D::SyncTransforms();
        std::vector<Collider2D*> hits;
        // A limit of 0 returns every hit; a positive one keeps that many from the front.
        Physics2D::OverlapPointAll(point, hits, limit);
        std::vector<std::string> names;
        for (Collider2D* c : hits)
            names.push_back(c->gameObject().Name());
        return names;
    }
    using Names = std::vector<std::string>;

    std::unique_ptr<engine::World> world;
};

TEST_F(PhysicsTest, ShapesFollowOffsetRotationScaleAndParents) {
    struct Case {
        const char* what;
        std::function<void(PhysicsTest&)> build;
        Vec2 point;
        bool hit;
    };
    // Each row builds one shape and probes one point close to where a wrong transform would change
    // the answer. The first box is centred on x = 2 and 2 wide, so it ends at x = 3: 2.99 is
    // inside and 3.01 outside.
    const Case cases[] = {
        {"box edge inside",
         [](PhysicsTest& t) {
             t.Box("S", {2, 0, 0}, {2, 1});
         },
         {2.99f, 0.49f},
         true},
        {"box outside",
         [](PhysicsTest& t) {
             t.Box("S", {2, 0, 0}, {2, 1});
         },
         {3.01f, 0},
         false},
        {"box offset",
         [](PhysicsTest& t) {
             t.Box("S", {0, 0, 0}).offset = {5, 0};
         },
         {5.4f, 0},
         true},
        {"box offset leaves the origin",
         [](PhysicsTest& t) {
             t.Box("S", {0, 0, 0}).offset = {5, 0};
         },
         {0, 0},
         false},
        {"scaled box",
         [](PhysicsTest& t) {
             // Half the default width of 1, times 4, reaches x = 2; unscaled, the box would end at
             // 0.5.
             t.Box("S", {0, 0, 0}).transform().localScale = {4, 1, 1};
         },
         {1.9f, 0},
         true},
        {"mirrored box",
         [](PhysicsTest& t) {
             // The negative scale mirrors the offset too: the centre moves from 1 to -1 and the
             // box spans -1.5 to -0.5. If the offset kept its sign, the probe at -1.2 would miss.
             auto& b = t.Box("S", {0, 0, 0});
             b.offset = {1, 0};
             b.transform().localScale = {-1, 1, 1};
         },
         {-1.2f, 0},
         true},
        {"box turned 45 degrees: its corner reaches further",
         [](PhysicsTest& t) {
             // Half the diagonal of a 2 by 2 box is about 1.41, so the turned corner covers y =
             // 1.35, where the upright box ends at 1.
             t.Box("S", {0, 0, 0}, {2, 2}).transform().localEulerAngles = {0, 0, 45};
         },
         {0, 1.35f},
         true},
        {"box turned 45 degrees: its old corner is empty",
         [](PhysicsTest& t) {
             // The probe is about 1.27 from the centre along a diagonal, but after the turn a side
             // crosses that diagonal at distance 1.
             t.Box("S", {0, 0, 0}, {2, 2}).transform().localEulerAngles = {0, 0, 45};
         },
         {0.9f, 0.9f},
         false},
        {"circle grows with the larger scale",
         [](PhysicsTest& t) {
             // A circle stays a circle under uneven scale: the larger factor, 3, applies in both
             // directions. The probe therefore hits at x = 2.9 although the x scale is 1.
             auto* c = t.Object("S").AddComponent<CircleCollider2D>();
             c->radius = 1;
             c->transform().localScale = {1, 3, 1};
         },
         {2.9f, 0},
         true},
        {"child of a moved, scaled parent",
         [](PhysicsTest& t) {
             // The child's local x of 1 is doubled and added to 10, which puts it at 12. Its unit
             // box becomes 2 by 2 and spans x from 11 to 13 and y from -1 to 1, so the probe is
             // just inside the corner.
             GameObject& parent = t.Object("P", {10, 0, 0});
             parent.transform().localScale = {2, 2, 1};
             t.Object("S", {1, 0, 0}, &parent).AddComponent<BoxCollider2D>();
         },
         {12.9f, 0.9f},
         true},
        {"concave polygon: inside an arm",
         [](PhysicsTest& t) {
             // An L: a 2 by 2 square without its upper right quarter. This probe is in the upright
             // arm; the next row probes the missing quarter, which a convex hull of the same
             // points would partly cover.
             t.Object("S").AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1},
                                                                        {1, 1}, {1, 2}, {0, 2}};
         },
         {0.5f, 1.5f},
         true},
        {"concave polygon: the notch is empty",
         [](PhysicsTest& t) {
             t.Object("S").AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1},
                                                                        {1, 1}, {1, 2}, {0, 2}};
         },
         {1.5f, 1.5f},
         false},
        {"clockwise polygon",
         [](PhysicsTest& t) {
             // The same kind of square with its corners in the other direction; the winding of the
             // points must not matter.
             t.Object("S").AddComponent<PolygonCollider2D>()->points = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
         },
         {0.5f, 0.5f},
         true},
        {"a polygon of twelve corners",
         [](PhysicsTest& t) {
             // The corners stand 0.5236 radians, or 30 degrees, apart on a circle of radius 2.
             // Twelve are more than the eight that a Box2D polygon takes by default, so the
             // outline cannot become a single shape.
             std::vector<Vec2> ring;
             for (int i = 0; i < 12; ++i)
                 ring.push_back({std::cos(float(i) * 0.5236f) * 2, std::sin(float(i) * 0.5236f) * 2});
             t.Object("S").AddComponent<PolygonCollider2D>()->points = ring;
         },
         {-1.5f, -0.5f},
         true},
        {"degenerate polygon hits nothing",
         [](PhysicsTest& t) {
             // The three points lie on one line and enclose no area. The probe is one of the
             // points themselves, so even touching the outline must not count.
             t.Object("S").AddComponent<PolygonCollider2D>()->points = {{0, 0}, {1, 1}, {2, 2}};
         },
         {1, 1},
         false},
    };
    for (const Case& c : cases) {
        // Without a new world per row, the "S" objects of earlier rows would still be there and
        // could answer the probe.
        SetUp();
        c.build(*this);
        EXPECT_EQ(!Hits(c.point).empty(), c.hit) << c.what;
        TearDown();
    }
}

TEST_F(PhysicsTest, HitsComeInDrawingOrder) {
    // Created in an order that matches none of the expected orders.
    Box("Middle", {0, 0, 0});
    Box("Back", {0, 0, 5});
    Box("Front", {0, 0, -5});
    Box("Elsewhere", {10, 0, 0});
    EXPECT_EQ(Hits({0, 0}), (Names{"Front", "Middle", "Back"})) << "without renderers, nearer z first";
    EXPECT_EQ(Hits({0, 0}, 2), (Names{"Front", "Middle"})) << "the limit keeps the front-most";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject().Name(), "Front");
    // With nothing under the point the single query returns null, so callers have to check before
    // using the result.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);

    // Sorting layer beats sorting order beats z; "Back" has no renderer.
    const std::map<std::string, engine::SortKey2D> drawn{{"Middle", {1, 0, 0}}, {"Front", {0, 7, -5}}};
    // The provider returns false for an object that is not drawn and then leaves the key alone;
    // "Back" takes that way.
    Physics2D::SetSortKeyProvider([&drawn](const GameObject& go, engine::SortKey2D& key) {
        auto it = drawn.find(go.Name());
        if (it == drawn.end()) return false;
        key = it->second;
        return true;
    });
    // Middle wins with layer 1 against layer 0, although Front has the higher order, 7, and the
    // nearer z, -5. Back, which got no key, comes after both.
    EXPECT_EQ(Hits({0, 0}), (Names{"Middle", "Front", "Back"}));
}

TEST_F(PhysicsTest, BodiesFollowTheirObjectsAndTheirFields) {
    BoxCollider2D& box = Box("B", {0, 0, 0});
    // This frame runs while the box is still at the origin, so the checks after the move are about
    // a box that physics has already seen elsewhere.
    world->Frame(1.0f / 60);
    box.transform().localPosition = {5, 0, 0};
    world->Frame(1.0f / 60);
    EXPECT_EQ(Hits({5, 0}), Names{"B"}) << "a new frame sees the move without an explicit sync";
    EXPECT_TRUE(Hits({0, 0}).empty());

    box.size = {4, 1};
    // Centred on x = 5 and now 4 wide, the box ends at 7; with its old width of 1 it would end at
    // 5.5.
    EXPECT_EQ(Hits({6.9f, 0}), Names{"B"}) << "a changed size rebuilds the shape";

    // Switching off the component and switching off its whole object are separate ways out of the
    // query. Both take effect without a frame, and both can be undone.
    box.SetEnabled(false);
    EXPECT_TRUE(Hits({5, 0}).empty());
    box.SetEnabled(true);
    box.gameObject().SetActive(false);
    EXPECT_TRUE(Hits({5, 0}).empty());
    box.gameObject().SetActive(true);
    EXPECT_EQ(Hits({5, 0}), Names{"B"});

    // Destroying is followed by a frame before the check, as the object is taken away in the
    // course of the frame.
    world->Destroy(box.gameObject());
    world->Frame(1.0f / 60);
    EXPECT_TRUE(Hits({5, 0}).empty());
}

TEST_F(PhysicsTest, APointQueryFindsExactlyTheCollidersThatHoldThePoint) {
    // Several blocks of the query's index: every shape, turned and scaled, overlapping; then some
    // moved, reshaped, switched off, destroyed and added, so entries move around in the index.
    std::vector<Collider2D*> colliders;
    // The objects fill a grid seven wide and six high, one unit apart, so neighbours overlap. The
    // index drives everything: number 10 stands at (0, -2), is turned by 170 % 90 = 80 degrees,
    // stretched by 1.5 and, since 10 % 3 is 1, is a box.
    for (int i = 0; i < 41; ++i) {
        GameObject& go =
            Object("C" + std::to_string(i),
                   {static_cast<float>(i % 7) - 3, static_cast<float>(i / 7) - 3, static_cast<float>(i % 5)});
        go.transform().localEulerAngles = {0, 0, static_cast<float>(i * 17 % 90)};
        go.transform().localScale = {1 + static_cast<float>(i % 3) * 0.5f, 1, 1};
        if (i % 3 == 0) {
            go.AddComponent<CircleCollider2D>()->radius = 0.4f + static_cast<float>(i % 4) * 0.2f;
        } else if (i % 3 == 1) {
            go.AddComponent<BoxCollider2D>()->size = {1.5f, 0.8f};
        } else {
            go.AddComponent<PolygonCollider2D>()->points = {
                {-1, -1}, {1, -1}, {0, 0}, {1, 1}, {-1, 1}}; // cut in two
        }
        colliders.push_back(go.GetComponent<Collider2D>());
    }
    world->Frame(1.0f / 60);
    colliders[3]->transform().localPosition = {0.3f, 0.2f, 1};
    dynamic_cast<BoxCollider2D&>(*colliders[4]).size = {3, 0.5f};
    for (int i : {0, 9, 40}) // the first, one inside and the last entry
        colliders[static_cast<std::size_t>(i)]->SetEnabled(false);
    world->Destroy(colliders[20]->gameObject());
    world->Frame(1.0f / 60);
    // The frame above has carried out the destruction, so this pointer must leave the list before
    // the loop below calls through each entry. The switched-off colliders stay in, and have to
    // deny holding any point.
    colliders.erase(colliders.begin() + 20);
    Box("Late", {-1, -1, 0}, {2, 2});
    colliders.push_back(world->FindByPath("Late")->GetComponent<Collider2D>());

    Physics2D::SyncTransforms();
    // The sweep starts outside the grid, and its uneven steps of 0.37 and 0.41 land at different
    // places within the one-unit cells instead of repeating the same spot.
    for (float x = -4.5f; x <= 4.5f; x += 0.37f)
        for (float y = -4.5f; y <= 3.5f; y += 0.41f) {
            Names expected;
            // The expected answer comes from asking each collider by itself, without the shared
            // index, so a stale or misplaced index entry shows up as a difference. Both lists are
            // sorted because only membership matters here.
            for (const Collider2D* c : colliders)
                if (c->OverlapPoint({x, y})) expected.push_back(c->gameObject().Name());
            Names found = Hits({x, y});
            std::sort(expected.begin(), expected.end());
            std::sort(found.begin(), found.end());
            ASSERT_EQ(found, expected) << "at " << x << ", " << y;
        }
}

TEST_F(PhysicsTest, BodiesComeBackAfterAReset) {
    Box("B", {0, 0, 0});
    // The collider and its world outlive the reset, so the next query has to find the box again
    // without anybody adding it anew.
    Physics2D::Reset();
    EXPECT_EQ(Hits({0, 0}), Names{"B"});
}

TEST(PolygonTriangulatorTest, PiecesAreConvexCounterClockwiseAndCoverTheArea) {
    struct Case {
        std::vector<Vec2> outline;
        std::size_t pieces;
        float area;
    };
    // The expected areas can be worked out by hand: the L is a 2 by 2 square less a unit square,
    // which gives 3. The near-straight outline loses a sliver of 0.0005 from 2, which is within
    // the tolerance of 0.001 used below.
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},                      // clockwise
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4, 3},      // L shape
        {{{0, 0}, {1, 0}, {1, 0.001f}, {2, 0}, {2, 1}, {0, 1}}, 4, 2}, // a near-straight corner
        {{{0, 0}, {1, 0}}, 0, 0},                                      // no area
        {{{0, 0}, {1, 0}, {1, 0.0001f}, {0, 0.0001f}}, 0, 0},          // too thin for Box2D
    };
    for (const Case& c : cases) {
        std::vector<std::vector<Vec2>> pieces;
        engine::PolygonTriangulator::Split(c.outline, 8, pieces);
        float area = 0;
        for (const auto& p : pieces) {
            // A positive signed area means counter-clockwise order, so this holds for the pieces
            // even when the outline was given clockwise. It also keeps the sum below honest, as no
            // piece can cancel another.
            EXPECT_GT(engine::PolygonTriangulator::SignedArea(p), 0);
            EXPECT_TRUE(engine::PolygonTriangulator::IsConvex(p));
            area += engine::PolygonTriangulator::SignedArea(p);
        }
        EXPECT_NEAR(area, c.area, 1e-3f) << c.outline.size() << " corners";
        // For the concave outlines the number of pieces is left open: another way of cutting
        // passes as long as the pieces are convex and their areas add up.
        if (c.pieces <= 1) {
            EXPECT_EQ(pieces.size(), c.pieces) << c.outline.size() << " corners";
        }
    }
}

// ---- trigger overlaps

class Journal : public engine::Component, public engine::ITriggerListener2D {
public:
    // Points at the fixture's list, shared by the listeners so that their calls appear in the
    // order they came. It must be set before the first callback, which writes through it
    // unchecked; Listen does this.
    std::vector<std::string>* lines = nullptr;
    // Optional. It runs after the line is written, so the journal keeps the other object's name
    // even if the hook destroys that object.
    std::function<void(Collider2D&)> onEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        lines->push_back(gameObject().Name() + " enter " + other.gameObject().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        lines->push_back(gameObject().Name() + " exit " + other.gameObject().Name());
    }
};

class PhysicsTriggerTest : public PhysicsTest {
protected:
    // The world has to exist before physics can be installed in it, so the base goes first. As
    // SetUp is virtual, the calls made per table row come here too.
    void SetUp() override {
        PhysicsTest::SetUp();
        Physics2D::Install(*world);
    }
    Journal& Listen(GameObject& go) {
        auto* j = go.AddComponent<Journal>();
        j->lines = &lines;
        return *j;
    }
    // The dragged thing: a trigger on a moving body.
    BoxCollider2D& Mover(const std::string& name, Vec3 at,
                         engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
        GameObject& go = Object(name, at);
        go.AddComponent<engine::Rigidbody2D>()->bodyType = type;
        auto* box = go.AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        Listen(go);
        return *box;
    }
    // Returns what was reported during this one frame. Lines written between frames are dropped by
    // the clear, so a test that wants those has to read the member itself.
    std::vector<std::string> Frame() {
        lines.clear();
        world->Frame(1.0f / 60);
        return lines;
    }
    std::vector<std::string> lines;
};

TEST_F(PhysicsTriggerTest, EnterOnceWhileOverlappingThenExit) {
    BoxCollider2D& mover = Mover("Item", {10, 0, 0});
    // Door is a plain collider without a body; Item brings both the trigger and the body. Both are
    // one unit wide, so they overlap while their centres are less than 1 apart on each axis.
    Listen(Box("Door", {0, 0, 0}).gameObject());
    EXPECT_EQ(Frame(), Names{});
    mover.transform().localPosition = {0.5f, 0, 0};
    // One contact gives two lines, one per side, with the trigger's own side first.
    EXPECT_EQ(Frame(), (Names{"Item enter Door", "Door enter Item"}));
    mover.transform().localPosition = {0.2f, 0.2f, 0};
    EXPECT_EQ(Frame(), Names{}) << "still overlapping: no new enter, and the body stayed awake";
    EXPECT_EQ(Frame(), Names{});
    mover.transform().localPosition = {5, 0, 0};
    EXPECT_EQ(Frame(), (Names{"Item exit Door", "Door exit Item"}));
}

TEST_F(PhysicsTriggerTest, WhichPairsReport) {
    struct Case {
        const char* what;
        bool moverHasBody;
        engine::RigidbodyType2D type;
        bool moverTrigger, otherTrigger;
        bool reports;
    };
    // Taken together, the rows ask for two things: a trigger on at least one side, no matter
    // which, and a dynamic or kinematic body. A static body counts no more than having none.
    const Case cases[] = {
        {"dynamic trigger on a plain collider", true, engine::RigidbodyType2D::Dynamic, true, false, true},
        {"kinematic trigger on a plain collider", true, engine::RigidbodyType2D::Kinematic, true, false,
         true},
        {"plain body on a trigger", true, engine::RigidbodyType2D::Dynamic, false, true, true},
        {"no trigger on either side", true, engine::RigidbodyType2D::Dynamic, false, false, false},
        {"static body type", true, engine::RigidbodyType2D::Static, true, true, false},
        {"two triggers without bodies", false, engine::RigidbodyType2D::Dynamic, true, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        GameObject& go = Object("Item", {0, 0, 0});
        if (c.moverHasBody) go.AddComponent<engine::Rigidbody2D>()->bodyType = c.type;
        go.AddComponent<BoxCollider2D>()->isTrigger = c.moverTrigger;
        Listen(go);
        // Half a unit apart, the boxes overlap from the start, so a pair that reports does so in
        // the first frame.
        Box("Door", {0.5f, 0, 0}).isTrigger = c.otherTrigger;
        EXPECT_EQ(!Frame().empty(), c.reports) << c.what;
        TearDown();
    }
}

TEST_F(PhysicsTriggerTest, SwitchingAColliderOffEndsItsOverlaps) {
    BoxCollider2D& mover = Mover("Item", {0, 0, 0});
    BoxCollider2D& door = Box("Door", {0, 0, 0});
    Listen(door.gameObject());
    EXPECT_EQ(Frame().size(), 2u);
    // Cleared by hand so that what follows can only come from SetEnabled itself, with no frame
    // run.
    lines.clear();
    door.SetEnabled(false);
    EXPECT_EQ(lines, (Names{"Item exit Door", "Door exit Item"})) << "told at once, while both are alive";
    EXPECT_EQ(Frame(), Names{});
    door.SetEnabled(true);
    EXPECT_EQ(Frame(), (Names{"Item enter Door", "Door enter Item"}));
    // Destroying differs from switching off: the exit is delivered by the next frame, and only to
    // the side that is left.
    world->Destroy(mover.gameObject());
    EXPECT_EQ(Frame(), (Names{"Door exit Item"})) << "the destroyed side hears nothing";
    EXPECT_EQ(Frame(), Names{});
}

TEST_F(PhysicsTriggerTest, AListenerMayDestroyWhatItTouches) {
    Journal& item = Listen(Object("Bag"));
    (void)item;
    BoxCollider2D& mover = Mover("Item", {0, 0, 0});
    // The hook switches off and destroys the other side while its enter is still being delivered,
    // so the physics must cope with overlaps ending in the middle of its own reporting.
    mover.gameObject().GetComponent<Journal>()->onEnter = [this](Collider2D& other) {
        other.SetEnabled(false);
        world->Destroy(other.gameObject());
    };
    Box("A", {0.2f, 0, 0});
    Box("B", {-0.2f, 0, 0});
    const Names first = Frame();
    EXPECT_EQ(first.front(), "Item enter A");
    EXPECT_EQ(Frame(), Names{});
    // The point lies in all three boxes: Item spans -0.5 to 0.5, A -0.3 to 0.7 and B -0.7 to 0.3.
    // One hit therefore means that both A and B are gone.
    EXPECT_TRUE(Hits({0.2f, 0}).size() == 1u) << "only the mover is left";
}

TEST_F(PhysicsTriggerTest, ACutPolygonOverlapsOnce) {
    BoxCollider2D& mover = Mover("Item", {10, 0, 0});
    auto* shape = Object("L").AddComponent<PolygonCollider2D>();
    // This L is concave and is made of several convex pieces, each of which could touch the mover
    // by itself.
    shape->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    mover.size = {3, 3};
    Frame();
    // The 3 by 3 mover now spans -0.5 to 2.5 and covers the whole L, so all the pieces are touched
    // at once, yet one enter is expected. L has no listener, hence the single line.
    mover.transform().localPosition = {1, 1, 0};
    EXPECT_EQ(Frame(), Names{"Item enter L"});
    mover.transform().localPosition = {10, 1, 0};
    EXPECT_EQ(Frame(), Names{"Item exit L"});
}

// ---- the raycaster and the scene files

class PhysicsRaycasterTest : public PhysicsTest {
protected:
    // The camera and the raycaster sit on the same object. It stands at z = -10, which the
    // distances expected below are measured from.
    engine::Physics2DRaycasterBase& Raycaster() {
        GameObject& go = Object("Main Camera", {0, 0, -10});
        go.AddComponent<engine::Camera>()->orthographicSize = 5;
        return *go.AddComponent<engine::Physics2DRaycasterBase>();
    }
    static Names Cast(engine::Physics2DRaycasterBase& r, Vec2 screen) {
        Physics2D::SyncTransforms();
        std::vector<engine::RaycastHit2D> hits;
        r.Raycast(screen, hits);
        Names names;
        for (const auto& h : hits)
            names.push_back(h.gameObject->Name());
        return names;
    }
};

TEST_F(PhysicsRaycasterTest, CastsThroughTheCameraFrontMostFirstWithinTheClipPlanes) {
    auto& raycaster = Raycaster();
    // The first four boxes share the same x and y, so depth alone separates them. The one at z =
    // -20 is behind the camera and the one at 2000 beyond its far plane.
    Box("Centre", {0, 0, 0});
    Box("Above", {0, 0, -1});
    Box("BehindTheCamera", {0, 0, -20});
    Box("BeyondFar", {0, 0, 2000});
    Box("TopRight", {3, 4, 0});
    // 1280 pixels show 10 units: one unit is 128 pixels; the screen centre is (360, 640).
    EXPECT_EQ(Cast(raycaster, {360, 640}), (Names{"Above", "Centre"}));
    EXPECT_EQ(Cast(raycaster, {360 + 3 * 128, 640 + 4 * 128}), Names{"TopRight"});
    raycaster.maxRayIntersections = 1;
    EXPECT_EQ(Cast(raycaster, {360, 640}), Names{"Above"});

    std::vector<engine::RaycastHit2D> hits;
    raycaster.Raycast({360, 640}, hits);
    ASSERT_EQ(hits.size(), 1u);
    // From the camera at z = -10 to the box at z = -1.
    EXPECT_FLOAT_EQ(hits[0].distance, 9);
    EXPECT_NEAR(hits[0].worldPoint.x, 0, 1e-4f);
}

TEST_F(PhysicsRaycasterTest, NoCameraNoHits) {
    // The box would be in the middle of the view, so the empty result comes from the missing
    // camera alone.
    auto* r = Object("Lonely").AddComponent<engine::Physics2DRaycasterBase>();
    Box("Centre", {0, 0, 0});
    EXPECT_EQ(Cast(*r, {360, 640}), Names{});
}

TEST_F(PhysicsRaycasterTest, SceneFilesAuthorCollidersByName) {
    // The loader finds components by their type names, so the names must be registered before the
    // document is built.
    engine::RegisterEngineTypes();
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "Door", "position": [1, 0, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": 1},
            {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]], "offset": [1, 0], "isTrigger": true},
            {"type": "CircleCollider2D", "radius": 0.5},
            {"type": "Physics2DRaycaster", "maxRayIntersections": 32}]}]})");
    std::vector<std::unique_ptr<GameObject>> roots;
    std::string error;
    ASSERT_TRUE(engine::AssetLoader::BuildObjects(document, "inline.json", roots, error)) << error;
    const GameObject& door = *roots.at(0);
    const auto* polygon = door.GetComponent<PolygonCollider2D>();
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->points.size(), 3u);
    EXPECT_EQ(polygon->offset, (Vec2{1, 0}));
    EXPECT_TRUE(polygon->isTrigger);
    EXPECT_EQ(door.GetComponent<CircleCollider2D>()->radius, 0.5f);
    EXPECT_EQ(door.GetComponent<engine::Rigidbody2D>()->bodyType, engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(door.GetComponent<engine::Physics2DRaycasterBase>()->maxRayIntersections, 32);

    // Until now the objects belonged to the list of roots; the world takes them over here, and the
    // queries below run against that world.
    world->Adopt(std::move(roots.at(0)));
    // The door's x of 1 and the offset of 1 put the triangle's corners at (2, 0), (3, 0) and (2,
    // 1), which holds this point. The next one is in the circle of radius 0.5 around (1, 0), and
    // the last falls in the gap between the two.
    EXPECT_EQ(Hits({2.2f, 0.2f}), (Names{"Door"}));
    EXPECT_EQ(Hits({1.2f, 0}), (Names{"Door"}));
    EXPECT_EQ(Hits({1.8f, 0.2f}), (Names{}));
}

} // namespace
