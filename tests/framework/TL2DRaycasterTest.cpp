/*
 * Checks that filters on a scene object decide whether a raycast reports it. An object without
 * filters is hit; one with filters needs at least one of them to say yes, and a vetoed object lets
 * the cast go on to what lies behind. Some tests cast straight through the raycaster and compare
 * object names, while the last one taps and reads the click events, which covers the path through
 * the event system.
 */
#include "engine/EventsTestSupport.h"

#include "framework/input/ITLRaycastFilter.h"
#include "framework/input/TL2DRaycaster.h"

#include "engine/events/Physics2DEventRaycaster.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <iterator>
#include <ostream>

namespace {

using engine::Vec2;
using Lines = std::vector<std::string>;

// A filter with a fixed answer that counts how often it is asked.
class FixedFilter : public engine::Component, public ITLRaycastFilter {
public:
    bool valid = true;
    int* asked = nullptr;
    bool IsRaycastValid() override {
        // The counter is optional, and several filters may point to the same one, which then holds
        // the total number of questions.
        if (asked) ++*asked;
        return valid;
    }
};

// Scene objects under the main camera (128 screen pixels a world unit, centred on the screen).
class SceneRaycasterTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        engine::GameObject& camera = world->CreateGameObject("Main Camera");
        camera.transform().localPosition = {0, 0, -10};
        camera.AddComponent<engine::Camera>()->orthographicSize = 5;
        raycaster = camera.AddComponent<TL2DRaycaster>();
        camera.AddComponent<engine::Physics2DEventRaycaster>();
    }
    engine::GameObject& Sprite(const std::string& name, float z) {
        engine::GameObject& object = world->CreateGameObject(name);
        // The camera looks from z -10, so a sprite at -1 lies in front of one at 0. Both cover the
        // screen centre, where the tests cast.
        object.transform().localPosition = {0, 0, z};
        object.AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        return object;
    }
    Lines HitsAtCentre() {
        // Sprites may have been created since the last physics step, so their collider positions
        // are brought up to date before the cast.
        engine::Physics2D::SyncTransforms();
        std::vector<engine::RaycastHit2D> hits;
        raycaster->Raycast(At({}), hits);
        Lines names;
        for (const auto& hit : hits)
            names.push_back(hit.gameObject->Name());
        return names;
    }

    TL2DRaycaster* raycaster = nullptr;
};

struct FilterCase {
    const char* name;
    std::vector<bool> filters; // the answers of the filters on the front object, in component order
    Lines hits;
    int asked;
};

// GoogleTest picks this function up by its name and signature, and failure messages then show the
// case's name instead of the raw bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneRaycasterFilterTest : public SceneRaycasterTest,
                                 public ::testing::WithParamInterface<FilterCase> {};

TEST_P(SceneRaycasterFilterTest, FiltersDecideWhetherTheirObjectIsHit) {
    const FilterCase& c = GetParam();
    engine::GameObject& front = Sprite("Front", -1);
    Sprite("Back", 0);
    int asked = 0;
    for (bool valid : c.filters) {
        // Filters go on in the order of the case's list, and the count depends on that order:
        // {false, true} asks 2, while {true, false} stops after 1.
        auto* filter = front.AddComponent<FixedFilter>();
        filter->valid = valid;
        filter->asked = &asked;
    }
    Frame();
    EXPECT_EQ(HitsAtCentre(), c.hits);
    // Read before the second cast, which asks the filters again and adds to the same counter.
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(HitsAtCentre(), c.hits) << "a second cast starts from empty scratch lists";
}

INSTANTIATE_TEST_SUITE_P(
    SceneRaycasterFilters, SceneRaycasterFilterTest,
    ::testing::Values(FilterCase{"NoFilterAlwaysHits", {}, {"Front", "Back"}, 0},
                      FilterCase{"OneVeto", {false}, {"Back"}, 1},
                      FilterCase{"AllVeto", {false, false}, {"Back"}, 2},
                      FilterCase{"OneYesIsEnough", {false, true}, {"Front", "Back"}, 2},
                      FilterCase{"AskingStopsAtTheFirstYes", {true, false}, {"Front", "Back"}, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// The raycaster remembers an object's filters between taps: a filter added or removed later counts.
TEST_F(SceneRaycasterTest, FiltersAddedOrRemovedAfterATapCount) {
    engine::GameObject& front = Sprite("Front", -1);
    Sprite("Back", 0);
    EXPECT_EQ(HitsAtCentre(), (Lines{"Front", "Back"}));
    // The cast above has already seen Front without filters, so a list remembered from then and
    // not refreshed would miss this one.
    auto* veto = front.AddComponent<FixedFilter>();
    veto->valid = false;
    EXPECT_EQ(HitsAtCentre(), (Lines{"Back"}));
    auto* pass = front.AddComponent<FixedFilter>(); // a second filter that lets it through
    EXPECT_EQ(HitsAtCentre(), (Lines{"Front", "Back"}));
    // Removal hands the component to the caller, and this pointer keeps it alive until the test
    // ends. The raycaster must therefore go by what is still on the object, not by what still
    // exists; only the veto is left.
    const std::unique_ptr<engine::Component> removed = front.RemoveComponent(*pass);
    EXPECT_EQ(HitsAtCentre(), (Lines{"Back"}));
}

TEST_F(SceneRaycasterTest, AVetoedObjectLetsTheTapReachWhatLiesBehind) {
    engine::GameObject& front = Sprite("Front", -1);
    engine::GameObject& back = Sprite("Back", 0);
    Record<EventRecorder>(front);
    Record<EventRecorder>(back);
    auto* filter = front.AddComponent<FixedFilter>();
    Frame();
    auto clicks = [this] {
        Lines found;
        std::copy_if(log.begin(), log.end(), std::back_inserter(found),
                     [](const std::string& line) { return line.ends_with(":click"); });
        // Emptied so that each check sees only the tap just before it.
        log.clear();
        return found;
    };

    engine::Physics2D::SyncTransforms();
    Tap(At({}));
    EXPECT_EQ(clicks(), (Lines{"Front:click"}));
    filter->valid = false;
    Tap(At({}));
    EXPECT_EQ(clicks(), (Lines{"Back:click"}));
    // The event raycaster on the same camera stays enabled, so the missing click shows that it
    // depends on the hits of this one.
    raycaster->SetEnabled(false);
    Tap(At({}));
    EXPECT_TRUE(clicks().empty()) << "a switched-off scene raycaster hits nothing";
}

} // namespace
