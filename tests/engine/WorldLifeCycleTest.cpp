/*
 * Checks when a world calls the hooks of its components: on creation, switching on and off,
 * reparenting, destruction and shutdown. Recorder components write each hook they receive into one
 * shared journal, and the tests compare the journal with the exact sequence they expect. Hooks
 * caused directly by a call are read with Take(), while those that belong to a frame are read with
 * Frame(), which clears the journal first. Actions attached to a recorder's hooks change the world
 * in the middle of a frame or of its shutdown, to pin down what happens at once and what is
 * deferred.
 */
#include "engine/EngineTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using Lines = std::vector<std::string>;

// A function-local static rather than a fixture member, so that recorders can reach it without a
// pointer and can still write while the world is being torn down.
Lines& Journal() {
    static Lines lines;
    return lines;
}

// Appends "Object.Hook" for every hook it receives, then runs the action set for that hook.
class Recorder : public Component {
public:
    std::map<std::string, std::function<void()>> on;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The line is written before the action runs, so hooks that the action sets off appear after
    // the one that caused them.
    void Note(const std::string& hook) {
        Journal().push_back(gameObject().Name() + "." + hook);
        if (auto it = on.find(hook); it != on.end() && it->second) it->second();
    }
};

// An action that runs the first time only (an action must not erase itself while it runs).
std::function<void()> Once(std::function<void()> action) {
    return [action = std::move(action), done = false]() mutable {
        // The flag is set before the action runs, so a call made from inside the action does
        // nothing either.
        if (std::exchange(done, true)) return;
        action();
    };
}

class WorldLifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(LOCKROOM_FIXTURES_DIR "/engine");
        engine::Time::Reset();
        engine::RegisterEngineTypes();
        Journal().clear();
        sink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        // Created after the sink, so that whatever the world logs from its construction on ends up
        // in `logged`.
        world = std::make_unique<engine::World>(engine::AssetLoader::Sources());
    }
    void TearDown() override {
        // The world goes first, while the sink still catches what its shutdown logs. The sink
        // holds a pointer to this fixture and so must be removed before the fixture goes. A test
        // may have reset the world already, which makes this a no-op.
        world.reset();
        engine::Log::RemoveSink(sink);
    }

    // Runs one frame and answers what was recorded during it.
    Lines Frame() {
        Journal().clear();
        world->Frame(1.0f / 60);
        return Take();
    }
    Lines Take() {
        Lines out = Journal();
        Journal().clear();
        return out;
    }

    // An object built outside the world, so that its components can be set up before it goes live.
    static std::unique_ptr<GameObject> Detached(const std::string& name, Recorder** recorder = nullptr) {
        auto object = std::make_unique<GameObject>(name);
        // The component lives on the heap and its object is moved by pointer, so the address
        // handed out here stays good after the object is adopted.
        Recorder* r = object->AddComponent<Recorder>();
        if (recorder) *recorder = r;
        return object;
    }

    std::unique_ptr<engine::World> world;
    Lines logged;
    int sink = 0;
};

TEST_F(WorldLifeCycleTest, AddComponentOnLiveObjectAwakesAndEnablesAtOnceThenStartsBeforeFirstUpdate) {
    GameObject& a = world->CreateGameObject("A");
    a.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.OnEnable"}));
    EXPECT_EQ(Frame(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
    EXPECT_EQ(Frame(), (Lines{"A.Update", "A.LateUpdate"}));
}

TEST_F(WorldLifeCycleTest, EveryStartPrecedesEveryUpdateAndEveryLateUpdateFollowsThem) {
    // Neither object's Update may come between the two Starts: each phase goes through all the
    // objects, in creation order, before the next begins.
    world->CreateGameObject("A").AddComponent<Recorder>();
    world->CreateGameObject("B").AddComponent<Recorder>();
    Take();
    EXPECT_EQ(Frame(), (Lines{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(WorldLifeCycleTest, FramePhasesRunInTheDocumentedOrder) {
    Recorder* r = world->CreateGameObject("A").AddComponent<Recorder>();
    // The hooks are added in a different order from the one expected, so the sequence can come
    // only from the phases and not from the order of registration.
    auto phase = [](const char* name) { return [name] { Journal().push_back(name); }; };
    world->AddPhaseHook(engine::FramePhase::Render, phase("Render"));
    world->AddPhaseHook(engine::FramePhase::Animate, phase("Animate"));
    world->AddPhaseHook(engine::FramePhase::EventSystem, phase("EventSystem"));
    world->AddPhaseHook(engine::FramePhase::ReadInput, phase("ReadInput"));
    // Asks for destruction during the first frame's Update. A still receives LateUpdate, and its
    // OnDisable and OnDestroy come after Render, which places the destruction at the very end of
    // the frame.
    r->on["Update"] = [this, r] {
        if (engine::Time::FrameCount() == 1) world->Destroy(r->gameObject());
    };
    EXPECT_EQ(Frame(), (Lines{"ReadInput", "EventSystem", "A.Start", "A.Update", "Animate", "A.LateUpdate",
                              "Render", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(WorldLifeCycleTest, DisabledComponentAwakesButIsEnabledAndStartedOnlyWhenSwitchedOn) {
    Recorder* r = nullptr;
    auto object = Detached("A", &r);
    // Switched off before the object goes live; on a live object AddComponent would already have
    // called OnEnable.
    r->SetEnabled(false);
    world->Adopt(std::move(object));
    EXPECT_EQ(Take(), (Lines{"A.Awake"}));
    EXPECT_EQ(Frame(), Lines{});
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"A.OnEnable"}));
    EXPECT_EQ(Frame(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"A.OnDisable"}));
    EXPECT_EQ(Frame(), Lines{});
}

// Covers three levels of "off": an inactive parent keeps its whole subtree from awaking, a child
// with its own flag off stays silent even when the parent is on, and a subtree that has awoken
// once gets only OnEnable and OnDisable from then on.
TEST_F(WorldLifeCycleTest, ActivatingAnInactiveParentAwakesItsSubtreeOnceAndTogglesEnableAfterwards) {
    auto parent = Detached("P");
    parent->SetActive(false);
    auto child = Detached("C");
    auto inactiveChild = Detached("Off");
    inactiveChild->SetActive(false);
    parent->AdoptChild(std::move(child));
    parent->AdoptChild(std::move(inactiveChild));
    GameObject& p = world->Adopt(std::move(parent));
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(Frame(), Lines{});

    p.SetActive(true);
    // Each object is awoken and enabled before its children are reached, so C's Awake follows P's
    // OnEnable.
    EXPECT_EQ(Take(), (Lines{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    p.SetActive(false);
    EXPECT_EQ(Take(), (Lines{"P.OnDisable", "C.OnDisable"}));
    p.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"P.OnEnable", "C.OnEnable"}));
    // Switching off and on again before the first frame neither loses nor doubles Start.
    EXPECT_EQ(Frame(), (Lines{"P.Start", "C.Start", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}));
}

TEST_F(WorldLifeCycleTest, DeactivatedObjectStopsUpdatingEvenWithinTheSameFrame) {
    Recorder* a = world->CreateGameObject("A").AddComponent<Recorder>();
    GameObject& b = world->CreateGameObject("B");
    b.AddComponent<Recorder>();
    Frame();
    // A updates before B, so B is switched off while its own Update is still due in this frame.
    // OnDisable comes at once, and both Update and LateUpdate are skipped.
    a->on["Update"] = [&b] { b.SetActive(false); };
    EXPECT_EQ(Frame(), (Lines{"A.Update", "B.OnDisable", "A.LateUpdate"}));
}

TEST_F(WorldLifeCycleTest, ComponentAddedDuringUpdateAwakesAtOnceAndStartsNextFrame) {
    Recorder* a = world->CreateGameObject("A").AddComponent<Recorder>();
    GameObject& b = world->CreateGameObject("B");
    Frame();
    // Without Once, each further Update of A would add another recorder to B and the second frame
    // would not match.
    a->on["Update"] = Once([&b] { b.AddComponent<Recorder>(); });
    // B gets LateUpdate only from the next frame on: a component that has not had its Start takes
    // no part in the later phases of the current one.
    EXPECT_EQ(Frame(), (Lines{"A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
    EXPECT_EQ(Frame(), (Lines{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(WorldLifeCycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    Recorder* a = world->CreateGameObject("A").AddComponent<Recorder>();
    GameObject& b = world->CreateGameObject("B");
    Recorder* br = b.AddComponent<Recorder>();
    Frame();
    const Ref<GameObject> handle(&b);
    const Ref<Recorder> componentHandle(br);
    // The action holds a plain reference to B, which is gone after this frame, so it must not run
    // a second time.
    a->on["Update"] = Once([this, &b] { world->Destroy(b); });
    EXPECT_EQ(Frame(),
              (Lines{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"}));
    // Handles to the object and to its component both turn empty, although neither was told about
    // the destruction here.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(world->FindByPath("B"), nullptr);
}

TEST_F(WorldLifeCycleTest, ChildrenGoWithTheirParent) {
    GameObject& p = world->CreateGameObject("P");
    p.AddComponent<Recorder>();
    GameObject& c = world->CreateGameObject("C", &p);
    c.AddComponent<Recorder>();
    // G has no recorder; its end shows only through the handle.
    GameObject& g = world->CreateGameObject("G", &c);
    const Ref<GameObject> child(&c), grandchild(&g);
    Take();
    world->Destroy(p);
    // Destroy has only marked the parent, so the child is still there and, as the next frame
    // shows, even gets its Start and updates before it goes.
    EXPECT_TRUE(child);
    EXPECT_EQ(Frame(), (Lines{"P.Start", "C.Start", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate",
                              "P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"}));
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
}

TEST_F(WorldLifeCycleTest, DestroyingTwiceOrTogetherWithItsComponentRunsTheHooksOnce) {
    GameObject& a = world->CreateGameObject("A");
    Recorder* r = a.AddComponent<Recorder>();
    Frame();
    // Four requests cover the same component, twice through its object and twice directly, and all
    // are pending together when the frame ends.
    world->Destroy(a);
    world->Destroy(a);
    world->Destroy(*r);
    world->Destroy(*r);
    EXPECT_EQ(Frame(), (Lines{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(WorldLifeCycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject& a = world->CreateGameObject("A");
    Recorder* r = a.AddComponent<Recorder>();
    Frame();
    const Ref<Recorder> handle(r);
    world->Destroy(*r);
    EXPECT_EQ(Frame(), (Lines{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(world->FindByPath("A"), &a);
}

TEST_F(WorldLifeCycleTest, TheTransformCannotBeDestroyed) {
    GameObject& a = world->CreateGameObject("A");
    // The request is refused with one logged line that names the object, and the transform stays
    // first in the component list.
    world->Destroy(a.transform());
    Frame();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("transform of A"), std::string::npos) << logged[0];
    EXPECT_EQ(static_cast<Component*>(&a.transform()), a.Components().front().get());
}

TEST_F(WorldLifeCycleTest, DestroyRequestedFromOnDestroyHappensInTheSamePass) {
    GameObject& a = world->CreateGameObject("A");
    Recorder* ar = a.AddComponent<Recorder>();
    GameObject& b = world->CreateGameObject("B");
    b.AddComponent<Recorder>();
    const Ref<GameObject> bHandle(&b);
    Frame();
    // This request arrives while the end-of-frame destruction is already under way. B must still
    // go in the same pass and not a frame later.
    ar->on["OnDestroy"] = [this, &b] { world->Destroy(b); };
    world->Destroy(a);
    EXPECT_EQ(Frame(), (Lines{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnDisable",
                              "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_FALSE(bHandle);
}

// The object is inactive when adopted, so it is never awoken; destroying it must not call
// OnDestroy on a component that had no Awake.
TEST_F(WorldLifeCycleTest, OnDestroyRunsOnlyIfAwakeRan) {
    auto object = Detached("Never");
    object->SetActive(false);
    GameObject& never = world->Adopt(std::move(object));
    world->Destroy(never);
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(WorldLifeCycleTest, DestroyedListenersAreToldOfEveryFreedComponent) {
    std::vector<std::string> freed;
    // The listener reads the object's name and the component's real type, so it has to be told
    // while both are still intact.
    const int token = Component::AddDestroyedListener([&freed](const Component& c) {
        freed.push_back(c.gameObject().Name() + (dynamic_cast<const Recorder*>(&c) ? ".Recorder" : ".Other"));
    });
    auto parent = Detached("P");
    auto child = Detached("C");
    child->SetActive(false); // never awoken: still freed, still reported
    parent->AdoptChild(std::move(child));
    GameObject& p = world->Adopt(std::move(parent));
    GameObject& alone = world->CreateGameObject("Alone");
    Recorder* lone = alone.AddComponent<Recorder>();
    world->Destroy(p);
    // Destroys the component alone, so Alone's transform must not be reported; for P and C the
    // ".Other" entries are their transforms.
    world->Destroy(*lone);
    Frame();
    Component::RemoveDestroyedListener(token);
    // Sorted because the test fixes which components are reported, not in which order.
    std::sort(freed.begin(), freed.end());
    EXPECT_EQ(freed, (Lines{"Alone.Recorder", "C.Other", "C.Recorder", "P.Other", "P.Recorder"}));
}

TEST_F(WorldLifeCycleTest, RemovedDestroyedListenerIsNotCalled) {
    int calls = 0;
    const int token = Component::AddDestroyedListener([&calls](const Component&) { ++calls; });
    Component::RemoveDestroyedListener(token);
    world->Destroy(world->CreateGameObject("A"));
    Frame();
    EXPECT_EQ(calls, 0);
}

TEST_F(WorldLifeCycleTest, DestroyedListenersMayRemoveListenersWhileBeingTold) {
    int first = 0, second = 0, third = 0;
    // Declared ahead of the listeners because the first one captures them by reference and reads
    // them when it is called, after both have been assigned.
    int firstToken = 0, thirdToken = 0;
    firstToken = Component::AddDestroyedListener([&](const Component&) {
        ++first;
        Component::RemoveDestroyedListener(firstToken);
        Component::RemoveDestroyedListener(thirdToken);
        Component::AddDestroyedListener([](const Component&) {}); // joins for the next component
    });
    const int secondToken = Component::AddDestroyedListener([&](const Component&) { ++second; });
    thirdToken = Component::AddDestroyedListener([&](const Component&) { ++third; });
    world->Destroy(world->CreateGameObject("A")); // one component: its transform
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 0); // removed before its turn
    world->Destroy(world->CreateGameObject("B"));
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    Component::RemoveDestroyedListener(secondToken);
    // Removes the listener that the first one added during its call, counting on tokens being
    // handed out one after another: it was added next after the third.
    Component::RemoveDestroyedListener(thirdToken + 1);
}

TEST_F(WorldLifeCycleTest, WorldShutdownDisablesAndDestroysWhatIsLeft) {
    GameObject& a = world->CreateGameObject("A");
    a.AddComponent<Recorder>();
    // Being kept across scene loads must not spare an object from the world's own shutdown.
    world->DontDestroyOnLoad(a);
    Take();
    world.reset();
    EXPECT_EQ(Take(), (Lines{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(WorldLifeCycleTest, ObjectsMadeDuringShutdownAreTakenDownToo) {
    GameObject& a = world->CreateGameObject("A");
    Recorder* r = a.AddComponent<Recorder>();
    // The action goes through World::Current(), so the world must still be the current one while
    // it is shutting down.
    r->on["OnDestroy"] = [] { engine::World::Current()->CreateGameObject("Late").AddComponent<Recorder>(); };
    Take();
    world.reset();
    const Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.OnDestroy"), 1);
    // Compares the two counts instead of fixing a number: whether or not Late gets its Awake, each
    // Awake must be matched by an OnDestroy.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Late.Awake"),
              std::count(lines.begin(), lines.end(), "Late.OnDestroy"));
}

TEST_F(WorldLifeCycleTest, ReparentingMovesAnObjectInAndOutOfActivity) {
    GameObject& on = world->CreateGameObject("On");
    GameObject& off = world->CreateGameObject("Off");
    off.SetActive(false);
    GameObject& c = world->CreateGameObject("C", &on);
    c.AddComponent<Recorder>();
    Take();
    // C's own active flag never changes; its activity follows the parent, and coming back gives
    // OnEnable without a second Awake.
    c.SetParent(&off);
    EXPECT_EQ(Take(), (Lines{"C.OnDisable"}));
    EXPECT_EQ(c.Path(), "Off/C");
    c.SetParent(nullptr);
    EXPECT_EQ(Take(), (Lines{"C.OnEnable"}));
    EXPECT_EQ(world->FindByPath("C"), &c);
    on.SetParent(&on); // never under itself
    c.SetParent(&on);
    on.SetParent(&c); // nor under its own descendant
    EXPECT_EQ(on.Parent(), nullptr);
    EXPECT_EQ(c.Parent(), &on);
    // The move from the root to an active parent leaves C active, and the refused moves change
    // nothing, so no hook may be heard.
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(WorldLifeCycleTest, TransformSetParentKeepsTheWorldPlacementWhenAsked) {
    GameObject& parent = world->CreateGameObject("P");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().localEulerAngles = {0, 0, 90};
    parent.transform().localScale = {2, 2, 1};
    GameObject& child = world->CreateGameObject("C");
    child.transform().localPosition = {10, 4, 0};
    child.transform().SetParent(&parent.transform());
    const engine::Vec3 kept = child.transform().Position();
    EXPECT_NEAR(kept.x, 10, 1e-4);
    EXPECT_NEAR(kept.y, 4, 1e-4);
    // The parent's placement is undone step by step: (10, 4) less the offset (10, 0) is (0, 4),
    // turned back by 90 degrees is (4, 0), and halved for the scale of 2 is (2, 0).
    EXPECT_NEAR(child.transform().localPosition.x, 2, 1e-4);
    EXPECT_NEAR(child.transform().localPosition.y, 0, 1e-4);
    EXPECT_NEAR(child.transform().LossyScale().x, 1, 1e-4);
    EXPECT_NEAR(child.transform().WorldRotationZ(), 0, 1e-4);

    GameObject& other = world->CreateGameObject("O");
    other.transform().localPosition = {1, 1, 0};
    other.transform().SetParent(&parent.transform(), false);
    EXPECT_EQ(other.transform().localPosition, (engine::Vec3{1, 1, 0}));
    EXPECT_NEAR(other.transform().Position().x, 8, 1e-4); // (1,1) scaled by 2, turned 90 degrees, moved by 10
    EXPECT_NEAR(other.transform().Position().y, 2, 1e-4);
}

} // namespace
