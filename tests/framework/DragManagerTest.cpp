/*
 * Drives a drag manager through whole gestures with simulated fingers or a mouse and checks who is
 * told what, and in which order. Input passes through the event system first, the scheduler tick
 * then moves the view or resolves the drop, and the recording view and target append to a shared
 * log that the tests compare. An accepted drop reads as the target's judge, the target's drop,
 * then the view's result. Other tests disturb the drag midway by calling it off, replacing it or
 * destroying its view.
 */
#include "engine/EventsTestSupport.h"

#include "framework/core/TLSchedule.h"
#include "framework/drag/DragDataInfo.h"
#include "framework/drag/DragEntryComponent.h"
#include "framework/drag/DragManager.h"
#include "framework/drag/DropComponent.h"
#include "framework/input/TLInputModule.h"
#include "framework/support/ScopedServices.h"

#include "engine/events/Physics2DEventRaycaster.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DRaycasterBase.h"
#include "engine/render/Camera.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Lines = std::vector<std::string>;

class RecordingEntry : public DragEntryComponent {
public:
    // Null until set, and the calls below dereference it unchecked, so a recorder must have its
    // log before the manager can reach it.
    Lines* log = nullptr;
    std::vector<Vec2> moves;

    // Keeps the screen point alone, so that moves can be compared directly with the points a test
    // fed in through At().
    void MovePosition(const engine::Camera*, engine::Vec3 screen) override {
        moves.push_back({screen.x, screen.y});
    }
    void OnDrop(bool isDrop, DragDataInfo&) override {
        log->push_back(isDrop ? "entry:accepted" : "entry:refused");
    }
    void ForceDestroy() override { log->push_back("entry:forceDestroy"); }
};

// Puts the object's name before each call, so a line such as Door:judge tells which target was
// asked. DropJudge answers with accepts, and onDrop lets a test act from inside the drop, while
// the manager is still resolving it.
class RecordingTarget : public DropComponent {
public:
    Lines* log = nullptr;
    bool accepts = true;
    std::function<void(DragDataInfo&)> onDrop;

    bool DropJudge(DragDataInfo&) override {
        log->push_back(gameObject().Name() + ":judge");
        return accepts;
    }
    void OnDrop(DragDataInfo& drag) override {
        log->push_back(gameObject().Name() + ":drop");
        if (onDrop) onDrop(drag);
    }
};

// Scene sprites under a camera of 128 screen pixels a world unit, the UI above them, and the
// scheduler ticked after the event system's step, as the director's late tick does.
class DragManagerTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        engine::GameObject& camera = world->CreateGameObject("Main Camera");
        camera.transform().localPosition = {0, 0, -10};
        camera.AddComponent<engine::Camera>()->orthographicSize = 5;
        camera.AddComponent<engine::Physics2DRaycasterBase>();
        camera.AddComponent<engine::Physics2DEventRaycaster>();
        // The manager does its work in a scheduled loop, so without this tick no view would move
        // and no drop would resolve.
        world->AddPhaseHook(engine::FramePhase::Animate, [this] { sched->Update(1.0f / 60); });
        // The game's module in place of the engine's: it keeps a lifted finger's record.
        module->SetEnabled(false);
        inputModule = system->gameObject().AddComponent<TLInputModule>();
        // The manager asks for the record by finger id through this function, which lets a test
        // swap in a lookup that finds none.
        manager.SetPointerLookup([this](int id) { return inputModule->GetCurPointerData(id); });
        manager.Init();
        entry = &Record<RecordingEntry>(world->CreateGameObject("DragItem"));
    }

    // The collider of 1 x 1 world units covers 128 x 128 screen pixels around the sprite's
    // position.
    engine::GameObject& Sprite(const std::string& name, engine::Vec3 at) {
        engine::GameObject& object = world->CreateGameObject(name);
        object.transform().localPosition = at;
        object.AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        return object;
    }
    RecordingTarget& Target(engine::GameObject& object, bool accepts = true) {
        auto& target = Record<RecordingTarget>(object);
        target.accepts = accepts;
        return target;
    }
    // Fills in the view alone; the payload stays unset unless the test adds one.
    std::shared_ptr<DragDataInfo> MakeDrag(RecordingEntry& view) {
        auto drag = std::make_shared<DragDataInfo>();
        drag->DragEntry = engine::Ref<DragEntryComponent>(&view);
        return drag;
    }
    // Presses beside everything, starts the drag, and carries it to `to`.
    void PressAndDragTo(Vec2 to) {
        // The colliders were placed by writing their transforms, so physics has to take those
        // positions over before a raycast can find them.
        engine::Physics2D::SyncTransforms();
        // The press runs its frame before the drag exists, so the view's first recorded move comes
        // from the Move below.
        Press(kStart);
        manager.StartDrag(MakeDrag(*entry));
        Move(to);
    }

    // Lies (-300, -540) pixels from the screen centre, about world (-2.3, -4.2), clear of the
    // sprites at (2, 0) and (-2, 0).
    static constexpr Vec2 kStart{60, 100};
    static Vec2 OnTheSprite() { return At({256, 0}); } // world (2, 0)

    ScopedSchedule sched; // outlives the manager registered with it
    DragManager manager;
    TLInputModule* inputModule = nullptr;
    RecordingEntry* entry = nullptr;
};

TEST_F(DragManagerTest, InitRegistersARunningPerFrameEntryOwnedByTheManager) {
    // The handler is bound afresh from the same method and object, so the entry is found by an
    // equal binding and owner, not by a handle kept from Init.
    const TLBasicSchedule* loop =
        sched->GetSchedule(TLLoopHandler::Bind<&DragManager::_onLoop>(&manager), &manager);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->type(), TLScheduleType::SCHEDULE);
    EXPECT_FALSE(loop->pasued());
}

enum class Under { AcceptingTarget, RefusingTarget, PlainSprite, Nothing, UiOverTarget, ChildOfTarget };

// One release at OnTheSprite(): under picks what the scene holds, and expected is the whole log
// afterwards, so a missing call and an extra one both fail.
struct DropCase {
    const char* name;
    Under under;
    Lines expected;
};

class DragManagerDropTest : public DragManagerTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DragManagerDropTest, LiftingTouchZeroResolvesTheDropOnceAndEndsTheDrag) {
    const DropCase& c = GetParam();
    switch (c.under) {
    case Under::AcceptingTarget:
        Target(Sprite("Door", {2, 0, 0}));
        break;
    case Under::RefusingTarget:
        Target(Sprite("Door", {2, 0, 0}), false);
        break;
    case Under::PlainSprite:
        Sprite("Door", {2, 0, 0});
        break;
    case Under::Nothing:
        // The target stands at world x -2, which is 512 pixels left of the release point, so it
        // must not be asked.
        Target(Sprite("Door", {-2, 0, 0}));
        break;
    case Under::UiOverTarget:
        Target(Sprite("Door", {2, 0, 0}));
        // The 200 x 200 panel is centred on the release point, so the UI takes the hit and the
        // target behind it is not even judged.
        MakeImage("Panel", canvas->gameObject(), {200, 200}, {256, 0});
        break;
    case Under::ChildOfTarget: {
        engine::GameObject& door = Sprite("Door", {2, 0, 0});
        Target(door);
        // The handle sits one unit nearer the camera than its door, so it is hit first. The target
        // on its parent is not searched for, hence no judge line in the expected log.
        engine::GameObject& handle = world->CreateGameObject("Handle", &door);
        handle.transform().localPosition = {0, 0, -1};
        handle.AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
        break;
    }
    }
    Frame();

    PressAndDragTo(OnTheSprite());
    EXPECT_TRUE(log.empty()) << "nothing is resolved while the finger is down";
    Release(OnTheSprite());
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(manager.IsDragging());

    // With the log emptied, a second press and lift over the same spot would show a drop that was
    // resolved again.
    log.clear();
    Frame();
    Tap(OnTheSprite());
    EXPECT_TRUE(log.empty()) << "the drag is over";
}

INSTANTIATE_TEST_SUITE_P(
    DragManager, DragManagerDropTest,
    ::testing::Values(DropCase{"OnAnAcceptingTarget",
                               Under::AcceptingTarget,
                               {"Door:judge", "Door:drop", "entry:accepted"}},
                      DropCase{"OnARefusingTarget", Under::RefusingTarget, {"Door:judge", "entry:refused"}},
                      DropCase{"OnASpriteWithoutTarget", Under::PlainSprite, {"entry:refused"}},
                      DropCase{"OnNothing", Under::Nothing, {"entry:refused"}},
                      DropCase{"OnUiCoveringATarget", Under::UiOverTarget, {"entry:refused"}},
                      DropCase{"OnAChildOfATarget", Under::ChildOfTarget, {"entry:refused"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DragManagerTest, OnlyTheEndOfTouchZeroEndsTheDrag) {
    Target(Sprite("Door", {2, 0, 0}));
    PressAndDragTo(OnTheSprite());
    Press(At({-256, 0}), 1);
    Release(At({-256, 0}), 1);
    EXPECT_TRUE(log.empty()) << "a later finger lifting leaves the drag going";
    EXPECT_TRUE(manager.IsDragging());

    // Finger 1 goes down again and stays there, so touch 0 is lifted while another finger is still
    // on the screen.
    Press(At({-256, 0}), 1);
    Release(OnTheSprite());
    EXPECT_EQ(log, (Lines{"Door:judge", "Door:drop", "entry:accepted"}))
        << "touch 0 ended over the door while the second finger stayed down";
    EXPECT_FALSE(manager.IsDragging());
}

TEST_F(DragManagerTest, TheViewFollowsTouchZeroWhileItIsDown) {
    PressAndDragTo(At({10, 20}));
    Press(At({-300, -300}), 1);
    Move(At({30, 40}));
    Move(At({-200, 200}), 1);
    ASSERT_FALSE(entry->moves.empty());
    // Four frames follow StartDrag: two moves of touch 0, and a press and a move of finger 1. The
    // view is placed by touch 0 in all of them, so the last entry is (30, 40) although finger 1
    // moved last.
    EXPECT_EQ(entry->moves.size(), 4u) << "once a frame from the frame the drag began";
    EXPECT_EQ(entry->moves.back(), At({30, 40}));
}

TEST_F(DragManagerTest, WithOnlyAMouseTheDragNeverEndsAndFollowsTheHeldButton) {
    // Without touch the view follows the mouse while the left button is held, but the end of a
    // drag hangs on touch 0. Releasing the button therefore stops the following and leaves the
    // drag alive.
    engine::Input::SetTouchSupported(false);
    Target(Sprite("Door", {2, 0, 0}));
    engine::Physics2D::SyncTransforms();
    manager.StartDrag(MakeDrag(*entry));
    engine::Input::QueueMouseMove(At({5, 5}));
    Frame();
    EXPECT_TRUE(entry->moves.empty()) << "the button is not held";

    engine::Input::QueueMouseMove(OnTheSprite());
    engine::Input::QueueMouseButton(engine::MouseButton::Left, true);
    Frame();
    ASSERT_EQ(entry->moves.size(), 1u);
    EXPECT_EQ(entry->moves.back(), OnTheSprite());

    engine::Input::QueueMouseButton(engine::MouseButton::Left, false);
    Frame();
    engine::Input::QueueMouseMove(At({-100, 0}));
    Frame();
    EXPECT_EQ(entry->moves.size(), 1u) << "a released button is not followed";
    EXPECT_TRUE(log.empty()) << "no drop without a touch";
    EXPECT_TRUE(manager.IsDragging());
}

TEST_F(DragManagerTest, ForceDestroyTellsTheViewAndResolvesNoDrop) {
    Target(Sprite("Door", {2, 0, 0}));
    PressAndDragTo(OnTheSprite());
    manager.ForceDestroy();
    EXPECT_EQ(log, (Lines{"entry:forceDestroy"}));
    EXPECT_FALSE(manager.IsDragging());
    Release(OnTheSprite());
    EXPECT_EQ(log, (Lines{"entry:forceDestroy"})) << "no drop after the drag was called off";
    // Calling off when no drag is running must do nothing: the view is not told a second time.
    manager.ForceDestroy();
    EXPECT_EQ(log.size(), 1u) << "nothing to call off";
}

TEST_F(DragManagerTest, ATargetThatCallsTheDragOffLeavesTheViewOnlyItsForceDestroy) {
    // A drop that wins the level calls the drag off from inside the drop.
    Target(Sprite("Door", {2, 0, 0})).onDrop = [this](DragDataInfo&) { manager.ForceDestroy(); };
    PressAndDragTo(OnTheSprite());
    Release(OnTheSprite());
    // No accepted line may follow. When the target's drop returns, the drag being resolved is no
    // longer the current one, so the view's result call has to be skipped.
    EXPECT_EQ(log, (Lines{"Door:judge", "Door:drop", "entry:forceDestroy"}));
    EXPECT_FALSE(manager.IsDragging());
}

TEST_F(DragManagerTest, ANewDragStartedDuringTheDropSurvivesIt) {
    auto& next = Record<RecordingEntry>(world->CreateGameObject("NextItem"));
    // The replacement happens between the target's drop and the view's result. The manager must
    // neither report to the old view nor clear the new drag while finishing the old one.
    Target(Sprite("Door", {2, 0, 0})).onDrop = [&](DragDataInfo&) { manager.StartDrag(MakeDrag(next)); };
    PressAndDragTo(OnTheSprite());
    Release(OnTheSprite());
    EXPECT_EQ(log, (Lines{"Door:judge", "Door:drop"})) << "the replaced view gets no call";
    ASSERT_TRUE(manager.IsDragging());
    EXPECT_EQ(manager.CurDragDataInfo()->DragEntry.Get(), &next);
}

TEST_F(DragManagerTest, ReplacingADragSilencesTheOldView) {
    auto& next = Record<RecordingEntry>(world->CreateGameObject("NextItem"));
    Target(Sprite("Door", {2, 0, 0}));
    PressAndDragTo(At({0, 0}));
    manager.StartDrag(MakeDrag(next));
    Move(OnTheSprite());
    Release(OnTheSprite());
    // Both views write the same entry label, so a single result line shows that one of them heard
    // the outcome; the moves below tell them apart.
    EXPECT_EQ(log, (Lines{"Door:judge", "Door:drop", "entry:accepted"}));
    EXPECT_EQ(entry->moves.size(), 1u) << "only until it was replaced";
    EXPECT_FALSE(next.moves.empty());
}

TEST_F(DragManagerTest, TheTargetSeesAndChangesTheSourcesPayload) {
    struct Payload {
        std::string item;
        bool used = false;
    };
    auto& target = Target(Sprite("Door", {2, 0, 0}));
    target.onDrop = [](DragDataInfo& drag) { drag.DataAs<Payload>()->used = true; };
    // The test keeps its own shared pointer, so the payload can still be read after the manager
    // has ended the drag.
    auto drag = MakeDrag(*entry);
    drag->Data = Payload{"key"};
    engine::Physics2D::SyncTransforms();
    Press(kStart);
    manager.StartDrag(drag);
    Release(OnTheSprite());
    ASSERT_NE(drag->DataAs<Payload>(), nullptr);
    EXPECT_TRUE(drag->DataAs<Payload>()->used);
    EXPECT_EQ(drag->DataAs<int>(), nullptr) << "a payload of another type reads as none";
}

TEST_F(DragManagerTest, AViewDestroyedDuringTheDragIsNotCalled) {
    Target(Sprite("Door", {2, 0, 0}));
    PressAndDragTo(At({0, 0}));
    // The drag outlives its view: the target is still judged and given the drop, and only the
    // calls to the view fall away.
    world->Destroy(entry->gameObject());
    Move(OnTheSprite());
    Release(OnTheSprite());
    EXPECT_EQ(log, (Lines{"Door:judge", "Door:drop"}));
    EXPECT_FALSE(manager.IsDragging());
}

TEST_F(DragManagerTest, WithoutAPointerRecordTheViewStillHearsTheDropWasRefused) {
    Target(Sprite("Door", {2, 0, 0}));
    // The pointer record tells the manager what lies under the finger; without one the door is not
    // judged and the drop ends as refused.
    manager.SetPointerLookup([](int) -> engine::PointerEventData* { return nullptr; });
    PressAndDragTo(OnTheSprite());
    Release(OnTheSprite());
    EXPECT_EQ(log, (Lines{"entry:refused"}));
}

} // namespace
