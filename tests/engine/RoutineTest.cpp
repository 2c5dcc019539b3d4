/*
 * Runs small coroutines on a component inside a real World, frame by frame, and checks when they
 * resume and what stops them. Each step writes a label and the current frame number to a shared
 * journal, so comparing one list checks both order and timing. The fixture resets the clock and
 * the journal before each test and collects log lines for the test that expects a warning. A test
 * starts routines through a host, drives frames, then compares the journal either whole or through
 * Take, which leaves out the late-update marks and empties it.
 */
#include "engine/core/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::RoutineId;
using engine::Wait;
using Lines = std::vector<std::string>;

// One list serves the whole process, so SetUp must clear it or a test would also see the lines of
// the test before it.
Lines& Journal() {
    static Lines lines;
    return lines;
}

void Note(const std::string& what) {
    Journal().push_back(what + "@" + std::to_string(engine::Time::FrameCount()));
}

// Hosts routines written as member functions; `onUpdate` lets a test start them mid-frame.
class Host : public Component {
public:
    std::function<void()> onUpdate;
    int framesAlive = 0; // touched by the frames of its routines while they are torn down

    void Update() override {
        // The callable is taken out before it runs, so it fires in one Update only and could set
        // onUpdate again without destroying itself in mid-call.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { Note("late"); }

    // The name is taken by value so that the coroutine frame owns it; a reference to the caller's
    // temporary string would dangle by the first resume. Each note follows its wait, so a count of
    // 2 started in frame 2 gives notes in frames 3 and 4.
    Routine NextFrames(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            co_await Wait::NextFrame();
            Note(name);
        }
    }
    Routine EndOfFrame(std::string name) {
        Note(name + ".begin");
        co_await Wait::EndOfFrame();
        Note(name);
    }
    Routine Seconds(std::string name, float seconds) {
        co_await Wait::Seconds(seconds);
        Note(name);
    }
    Routine Outer() {
        Note("outer.begin");
        // Inner runs inside this call up to its own first wait, so its begin line lands between
        // Outer's two lines.
        StartRoutine(Inner());
        Note("outer.after-start");
        co_await Wait::NextFrame();
        Note("outer");
    }
    Routine Inner() {
        Note("inner.begin");
        co_await Wait::NextFrame();
        Note("inner");
    }
    // Its frame holds a guard that reaches the host when the frame is freed.
    Routine Guarded() {
        // The loop below never ends by itself, so this destructor runs only when the suspended
        // frame is freed. It writes to the host, which must still be alive then; the counter goes
        // up by one for each frame freed.
        struct Guard {
            Host* host;
            ~Guard() { ++host->framesAlive; }
        } guard{this};
        for (;;)
            co_await Wait::NextFrame();
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        Journal().clear();
        // The sink is added before the world is built and removed after the world is gone, so
        // messages from its construction and teardown are collected too. It captures the fixture
        // and must not outlive it.
        sink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        world = std::make_unique<engine::World>();
        host = world->CreateGameObject("H").AddComponent<Host>();
    }
    void TearDown() override {
        world.reset();
        engine::Log::RemoveSink(sink);
    }
    void Frames(int count, float step = 1.0f / 60) {
        for (int i = 0; i < count; ++i)
            world->Frame(step);
    }
    // Drops each line that starts with "late", so a test that needs those marks reads Journal()
    // instead, and no routine label may start that way.
    Lines Take() {
        Lines out;
        for (const std::string& line : Journal())
            if (!line.starts_with("late")) out.push_back(line);
        Journal().clear();
        return out;
    }

    std::unique_ptr<engine::World> world;
    // Owned by the world: the pointer dangles once its object is destroyed or the world is reset.
    Host* host = nullptr;
    Lines logged;
    int sink = 0;
};

TEST_F(RoutineTest, NextFrameResumesAfterTheUpdatesOfTheFollowingFrameAndBeforeLateUpdate) {
    Frames(1);
    // Set between frames 1 and 2, this fires in the Update of frame 2. The routine's first wait
    // then ends in frame 3, not later in frame 2.
    host->onUpdate = [this] { host->StartRoutine(host->NextFrames("n", 2)); };
    world->AddPhaseHook(engine::FramePhase::Animate, [] { Note("animate"); });
    Journal().clear();
    Frames(3);
    EXPECT_EQ(Journal(),
              (Lines{"animate@2", "late@2", "n@3", "animate@3", "late@3", "n@4", "animate@4", "late@4"}));
    EXPECT_EQ(world->Routines().Count(), 0u);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterLateUpdate) {
    Frames(1);
    host->onUpdate = [this] { host->StartRoutine(host->EndOfFrame("e")); };
    world->AddPhaseHook(engine::FramePhase::Render, [] { Note("render"); });
    Journal().clear();
    Frames(2);
    EXPECT_EQ(Journal(), (Lines{"e.begin@2", "late@2", "render@2", "e@2", "late@3", "render@3"}));
}

TEST_F(RoutineTest, StartedBetweenFramesRunsAtOnceToItsFirstWait) {
    host->StartRoutine(host->EndOfFrame("e"));
    EXPECT_EQ(Take(), (Lines{"e.begin@0"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"e@1"}));
}

TEST_F(RoutineTest, SecondsCountGameTimeWithAFixedStep) {
    struct Case {
        float step, seconds, timeScale;
        int expectedFrame;
    };
    const Case cases[] = {
        {0.25f, 1.0f, 1.0f, 4},      {0.25f, 1.0f, 0.5f, 8},       {1.0f / 60, 0.5f, 1.0f, 30},
        {1.0f / 60, 1.0f, 1.0f, 60}, {1.0f / 60, 2.0f, 1.0f, 120}, {1.0f / 60, 3.0f, 1.0f, 180},
        {1.0f / 30, 1.0f, 1.0f, 30}, {0.1f, 1.0f, 1.0f, 10},
    };
    for (const Case& c : cases) {
        // Later starts let rounding that adds up over many frames show itself. With a step of 0.25
        // at scale 0.5 a frame adds 0.125 s, so 1 s takes 8 frames; from frame 37 the line must be
        // "s@45".
        for (int startFrame : {0, 37, 5000}) {
            engine::Time::Reset();
            engine::Time::SetTimeScale(c.timeScale);
            Frames(startFrame, c.step);
            Journal().clear();
            host->StartRoutine(host->Seconds("s", c.seconds));
            // The two extra frames make a late resume appear with its wrong number instead of as
            // an empty journal, and let the routine finish before the next reset.
            Frames(c.expectedFrame + 2, c.step);
            EXPECT_EQ(Take(), (Lines{"s@" + std::to_string(startFrame + c.expectedFrame)}))
                << "step " << c.step << ", " << c.seconds << " s at scale " << c.timeScale << " from frame "
                << startFrame;
        }
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(RoutineTest, SecondsResumeNoEarlierThanTheirTime) {
    for (int startFrame : {0, 37, 5000}) {
        engine::Time::Reset();
        Frames(startFrame);
        Journal().clear();
        // 0.51 s at 60 frames a second is 30.6 frames, so the first frame at or past that time is
        // the 31st; from frame 37 that is 68.
        host->StartRoutine(host->Seconds("s", 0.51f)); // between frames 30 and 31
        Frames(33);
        EXPECT_EQ(Take(), (Lines{"s@" + std::to_string(startFrame + 31)})) << "from frame " << startFrame;
    }
}

TEST_F(RoutineTest, ARoutineMayStartAnother) {
    host->StartRoutine(host->Outer());
    EXPECT_EQ(Take(), (Lines{"outer.begin@0", "inner.begin@0", "outer.after-start@0"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"inner@1", "outer@1"}));
}

TEST_F(RoutineTest, StopByIdStopsOnlyThatRoutine) {
    const RoutineId a = host->StartRoutine(host->NextFrames("a", 3));
    host->StartRoutine(host->NextFrames("b", 3));
    Frames(1);
    host->StopRoutine(a);
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"a@1", "b@1", "b@2", "b@3"}));
}

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatName) {
    host->StartRoutine(host->NextFrames("x", 3), "blink");
    host->StartRoutine(host->NextFrames("y", 3), "blink");
    host->StartRoutine(host->NextFrames("z", 3), "walk");
    // Both routines already wait for their first frame and have noted nothing yet, so neither x
    // nor y may appear at all.
    host->StopRoutine(std::string_view("blink"));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"z@1"}));
}

TEST_F(RoutineTest, StopAllAndStopFromAnotherHostTouchOnlyTheirOwnHost) {
    Host* other = world->CreateGameObject("O").AddComponent<Host>();
    const RoutineId id = host->StartRoutine(host->NextFrames("h", 2));
    other->StartRoutine(other->NextFrames("o", 2));
    other->StopRoutine(id); // not its routine
    Frames(1);
    other->StopAllRoutines();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"h@1", "o@1", "h@2"}));
}

TEST_F(RoutineTest, HostDestructionStopsItsRoutines) {
    host->StartRoutine(host->NextFrames("n", 5));
    host->StartRoutine(host->EndOfFrame("e"));
    Frames(1);
    world->Destroy(host->gameObject());
    // Discards the lines up to frame 1, where the end-of-frame routine has already finished; only
    // the five-step one is still waiting.
    Take();
    Frames(3);
    // The object lives out the frame of the request, its routines with it.
    EXPECT_EQ(Take(), (Lines{"n@2"}));
    EXPECT_EQ(world->Routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsTheRoutinesForGood) {
    host->StartRoutine(host->NextFrames("n", 5));
    Frames(1);
    host->gameObject().SetActive(false);
    Frames(1);
    host->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"n@1"}));
    EXPECT_EQ(world->Routines().Count(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedWithAWarning) {
    host->gameObject().SetActive(false);
    // An id of 0 means that nothing was started. Activating the object afterwards must not start
    // the refused routine either.
    EXPECT_EQ(host->StartRoutine(host->NextFrames("n", 1)), 0);
    EXPECT_EQ(logged.size(), 1u);
    host->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(Take(), Lines{});
}

// A routine's frame may hold locals that reach its host; the frame must go before the host does.
TEST_F(RoutineTest, RoutineFramesAreFreedBeforeTheirHost) {
    GameObject& a = world->CreateGameObject("A");
    Host* viaObject = a.AddComponent<Host>();
    Host* viaComponent = world->CreateGameObject("B").AddComponent<Host>();
    viaObject->StartRoutine(viaObject->Guarded());
    viaComponent->StartRoutine(viaComponent->Guarded());
    host->StartRoutine(host->Guarded());
    Frames(1);
    world->Destroy(a);
    // Destroys only the component, while the call above destroys a whole object; both ways must
    // free the waiting frame before the host. Only the fixture host's routine is left to count.
    world->Destroy(*viaComponent);
    Frames(1);
    EXPECT_EQ(world->Routines().Count(), 1u);
    world->DontDestroyOnLoad(host->gameObject());
    world.reset(); // the host's routine dies with the world, still before its host
}

} // namespace
