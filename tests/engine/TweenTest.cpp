/*
 * Drives the tween service through a real world, frame by frame with fixed steps, and checks where
 * the target's transform ends up. The fixture installs the service into the world, so every Frames
 * call advances the tweens; tests create tweens, run frames, apply an operation through a filter
 * and run more frames. Time is global state and is reset on both sides of each test. The sections
 * cover timing, control of running tweens, selection by filter, and what happens when targets,
 * callbacks or the service itself end a tween.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::Ease;
using engine::TweenFilter;
using engine::TweenHandle;
using engine::Tweens;
using engine::Vec3;

// One frame at 60 frames a second, so 6 frames make 0.1 s.
constexpr float kStep = 1.0f / 60;

class TweenService : public ::testing::Test {
protected:
    // Clears any time scale left behind by earlier code before the first frame runs.
    TweenService() {
        engine::Time::Reset();
        tweens.Install(world);
    }
    ~TweenService() override { engine::Time::Reset(); }

    // Runs whole world frames instead of calling the service, so the tests also cover the hook
    // that Install puts into the world.
    void Frames(int count, float dt = kStep) {
        for (int i = 0; i < count; ++i)
            world.Frame(dt);
    }

    // The order of these members matters: box and target are references into world, and members
    // are destroyed in reverse, so the service goes before the world.
    engine::World world;
    Tweens tweens;
    engine::GameObject& box = world.CreateGameObject("Box");
    engine::Transform& target = box.transform();
    int completions = 0;
    std::function<void()> countCompletion = [this] { ++completions; };
};

// ---------------------------------------------------------------- timing

struct ExactEnd {
    // A duration, the step it is run with and the number of the frame on which it must finish.
    float duration;
    float dt;
    int frames;
};

// WithParamInterface is used because TweenService already derives from ::testing::Test;
// TestWithParam would add a second Test base.
class TweenExactEnd : public TweenService, public ::testing::WithParamInterface<ExactEnd> {};

TEST_P(TweenExactEnd, LandsOnTheTargetOnTheFrameItsDurationIsReached) {
    const auto [duration, dt, frames] = GetParam();
    target.localScale = {0, 0, 0};
    const TweenHandle h =
        tweens.Scale(target, {1, 1, 1}, duration, {.ease = Ease::OutBack, .onComplete = countCompletion});
    // Stops one frame short. For 0.3 s at 1/60 that is 17 of 18 frames; for a duration of 0 it is
    // no frame at all, so even an instant tween waits for the first one.
    Frames(frames - 1, dt);
    // OutBack is past 1 just before the end, so an exact match here would mean that the tween
    // finished early.
    EXPECT_FALSE(target.localScale == (Vec3{1, 1, 1}));
    EXPECT_EQ(completions, 0);
    Frames(1, dt);
    EXPECT_EQ(target.localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.Find(h), nullptr) << "a finished tween leaves the service";
    // Further frames must not call the callback a second time.
    Frames(3, dt);
    EXPECT_EQ(completions, 1);
}

// Fixed steps whose float sum falls short of the duration (0.1 × 3) must not cost a frame.
INSTANTIATE_TEST_SUITE_P(Tween, TweenExactEnd,
                         ::testing::Values(ExactEnd{0.3f, kStep, 18}, ExactEnd{0.3f, 0.1f, 3},
                                           ExactEnd{1.0f, 1.0f / 30, 30}, ExactEnd{0.5f, kStep, 30},
                                           ExactEnd{0.0f, kStep, 1}));

TEST_F(TweenService, EachPropertyReachesItsValueAndLeavesTheOthers) {
    target.localPosition = {1, 2, 3};
    target.localScale = {2, 2, 2};
    // Without an ease option the move is linear, and 6 frames cover the 0.1 s exactly.
    tweens.MoveX(target, -5, 0.1f);
    Frames(6);
    EXPECT_EQ(target.localPosition, (Vec3{-5, 2, 3}));
    tweens.MoveY(target, 7, 0.1f);
    Frames(6);
    EXPECT_EQ(target.localPosition, (Vec3{-5, 7, 3}));
    tweens.Move(target, {0, 0, 9}, 0.1f);
    Frames(6);
    EXPECT_EQ(target.localPosition, (Vec3{0, 0, 9}));
    EXPECT_EQ(target.localScale, (Vec3{2, 2, 2}));
    tweens.Scale(target, {1, 3, 1}, 0.1f);
    // Three frames are half of the duration, so y is half-way from 2 to 3 while x and z go from 2
    // to 1 together.
    Frames(3);
    EXPECT_NEAR(target.localScale.y, 2.5f, 1e-4f);
    EXPECT_EQ(target.localScale.x, target.localScale.z);
    EXPECT_EQ(target.localPosition, (Vec3{0, 0, 9}));
}

TEST_F(TweenService, DelayWaitsAndItsRemainderCountsTowardsTheTween) {
    // Two frames of 0.04 s make 0.08 s; 0.05 s goes to the delay and the remaining 0.03 s is a
    // tenth of the 0.3 s move. If the remainder were dropped, x would still be 0.
    tweens.MoveX(target, 1, 0.3f, {.delay = 0.05f});
    Frames(1, 0.04f);
    EXPECT_EQ(target.localPosition.x, 0);
    Frames(1, 0.04f); // 0.03 s into the tween
    EXPECT_NEAR(target.localPosition.x, 0.1f, 1e-4f);
}

TEST_F(TweenService, FromValueIsReadWhenTheDelayEnds) {
    target.localPosition.x = 10;
    tweens.MoveX(target, 0, 0.5f, {.delay = 0.5f});
    Frames(3, 0.1f);
    target.localPosition.x = 50; // moved by someone else during the delay
    Frames(2, 0.1f);
    // Half of the move from 50 to 0, so 25. Had the start been read when the tween was created, x
    // would be 5.
    Frames(1, 0.25f);
    EXPECT_NEAR(target.localPosition.x, 25, 1e-3f);
}

TEST_F(TweenService, SecondSlideStartsWhereTheFirstLeftTheCard) {
    tweens.MoveX(target, -200, 0.5f, {.delay = 0.05f, .ease = Ease::OutQuart});
    // Two tweens on the same property may coexist. While this one waits it writes nothing,
    // otherwise it would disturb the first slide.
    tweens.MoveX(target, 0, 0.5f, {.delay = 1.5f, .ease = Ease::OutQuart});
    Frames(3, 0.05f); // 0.15 s
    EXPECT_LT(target.localPosition.x, 0);
    Frames(8, 0.05f); // 0.55 s
    EXPECT_EQ(target.localPosition.x, -200);
    Frames(19, 0.05f); // 1.5 s
    EXPECT_EQ(target.localPosition.x, -200);
    // 1.75 s in total, which is 0.25 s into the second slide. A sixteenth of the 200 units
    // remains, so x is -12.5.
    Frames(5, 0.05f); // half-way: OutQuart is at 15/16
    EXPECT_NEAR(target.localPosition.x, -200.0f / 16, 1e-2f);
    Frames(5, 0.05f); // 2.0 s
    EXPECT_EQ(target.localPosition.x, 0);
    // Both tweens have finished and left, since autoKill was not switched off.
    EXPECT_EQ(tweens.Count(TweenFilter::All()), 0);
}

TEST_F(TweenService, GameTimeScaleStopsAndResumesTweens) {
    tweens.MoveX(target, 1, 1.0f);
    engine::Time::SetTimeScale(0);
    // A full second of frames, as long as the tween itself, passes without any progress.
    Frames(10, 0.1f);
    EXPECT_EQ(target.localPosition.x, 0);
    engine::Time::SetTimeScale(1);
    Frames(5, 0.1f);
    EXPECT_NEAR(target.localPosition.x, 0.5f, 1e-4f);
}

// ---------------------------------------------------------------- control

// A linear move of x from 0 to 10 over 1 s, stopped at 0.4 s (x = 4) when the operation runs.
struct Control {
    // Also the suffix of the generated test name, so it must be unique and consist of letters and
    // digits.
    const char* name;
    std::function<void(Tweens&)> operation;
    int framesAfter; // of 0.1 s
    float x;
    // Must be false for a killed tween too, because the handle then finds nothing.
    bool playing;
    int completions;
};

class TweenControl : public TweenService, public ::testing::WithParamInterface<Control> {};

TEST_P(TweenControl, MovesTheTweenWhereTheOperationSays) {
    const Control& c = GetParam();
    // autoKill is off so that a tween which reaches its end stays in the service and can still be
    // inspected.
    const TweenHandle h = tweens.MoveX(target, 10, 1.0f, {.onComplete = countCompletion, .autoKill = false});
    Frames(4, 0.1f);
    ASSERT_NEAR(target.localPosition.x, 4, 1e-4f);
    c.operation(tweens);
    Frames(c.framesAfter, 0.1f);
    EXPECT_NEAR(target.localPosition.x, c.x, 1e-4f);
    const engine::Tween* tween = tweens.Find(h);
    // The null check comes first because the Kill cases leave nothing to find.
    EXPECT_EQ(tween && tween->IsPlaying(), c.playing);
    EXPECT_EQ(completions, c.completions);
}

// Has static storage, so the lambdas in the tables can use it without capturing it.
const TweenFilter kAll = TweenFilter::All();

// One unit of x is one 0.1 s frame. Goto sets 7 and holds there unless told to play, when two
// frames bring it to 9. A Goto beyond the end stops at 10 and completes. Flip turns back from 4,
// so two frames give 2, and after four frames it stops at 0 without counting as a completion.
// Pause and Rewind hold the tween; Restart runs it at once from 0. A second Complete on a finished
// tween does not call the callback again.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenControl,
    ::testing::Values(
        Control{"Complete", [](Tweens& s) { s.Complete(kAll); }, 0, 10, false, 1},
        Control{"CompleteTwice", [](Tweens& s) { s.Complete(kAll), s.Complete(kAll); }, 3, 10, false, 1},
        Control{"Goto", [](Tweens& s) { s.Goto(kAll, 0.7f); }, 2, 7, false, 0},
        Control{"GotoAndPlay", [](Tweens& s) { s.Goto(kAll, 0.7f, true); }, 2, 9, true, 0},
        Control{"GotoEndCompletes", [](Tweens& s) { s.Goto(kAll, 5.0f); }, 0, 10, false, 1},
        Control{"Flip", [](Tweens& s) { s.Flip(kAll); }, 2, 2, true, 0},
        Control{"FlipStopsAtTheStart", [](Tweens& s) { s.Flip(kAll); }, 6, 0, false, 0},
        Control{"FlipTwice", [](Tweens& s) { s.Flip(kAll), s.Flip(kAll); }, 2, 6, true, 0},
        Control{"Pause", [](Tweens& s) { s.Pause(kAll); }, 3, 4, false, 0},
        Control{"PauseThenPlay", [](Tweens& s) { s.Pause(kAll), s.Play(kAll); }, 3, 7, true, 0},
        Control{"Restart", [](Tweens& s) { s.Restart(kAll); }, 3, 3, true, 0},
        Control{"RestartRunsToTheEndAgain", [](Tweens& s) { s.Restart(kAll); }, 10, 10, false, 1},
        Control{"Rewind", [](Tweens& s) { s.Rewind(kAll); }, 3, 0, false, 0},
        Control{"RewindThenPlay", [](Tweens& s) { s.Rewind(kAll), s.Play(kAll); }, 3, 3, true, 0},
        Control{"PlayBackwards", [](Tweens& s) { s.PlayBackwards(kAll); }, 2, 2, true, 0},
        Control{"PlayForwardAfterBackwards", [](Tweens& s) { s.PlayBackwards(kAll), s.PlayForward(kAll); }, 2,
                6, true, 0},
        Control{"SmoothRewind", [](Tweens& s) { s.SmoothRewind(kAll); }, 2, 2, true, 0},
        Control{"SmoothRewindEndsRewound", [](Tweens& s) { s.SmoothRewind(kAll); }, 10, 0, false, 0},
        Control{"Kill", [](Tweens& s) { s.Kill(kAll); }, 3, 4, false, 0},
        Control{"KillCompleting", [](Tweens& s) { s.Kill(kAll, true); }, 3, 10, false, 1}),
    [](const ::testing::TestParamInfo<Control>& p) { return std::string(p.param.name); });

TEST_F(TweenService, ControlAfterCompletionWorksOnKeptTweensOnly) {
    const TweenHandle kept =
        tweens.MoveX(target, 10, 0.2f, {.onComplete = countCompletion, .autoKill = false});
    Frames(3, 0.1f);
    EXPECT_EQ(target.localPosition.x, 10);
    EXPECT_TRUE(tweens.Find(kept)->IsComplete());
    // The control calls return how many tweens they matched; a kept tween still counts after it
    // has completed.
    EXPECT_EQ(tweens.SmoothRewind(kAll), 1);
    Frames(1, 0.1f);
    // One frame back from the end at 0.2 s leaves 0.1 s, which is half of 10.
    EXPECT_NEAR(target.localPosition.x, 5, 1e-4f);
    EXPECT_FALSE(tweens.Find(kept)->IsComplete());
    tweens.PlayForward(kAll);
    Frames(1, 0.1f);
    EXPECT_EQ(completions, 2) << "arriving at the end again completes again";

    const TweenHandle once = tweens.MoveY(target, 1, 0.1f);
    Frames(1, 0.1f);
    EXPECT_EQ(tweens.Find(once), nullptr);
    // A handle whose tween is gone matches nothing; it is not an error.
    EXPECT_EQ(tweens.Rewind(TweenFilter::Only(once)), 0);
}

// A way back to the start, and whether the delay must be waited out again afterwards.
struct DelayAgain {
    const char* name;
    std::function<void(Tweens&)> backToStart;
    bool delayRunsAgain;
};

class TweenDelayAgain : public TweenService, public ::testing::WithParamInterface<DelayAgain> {};

TEST_P(TweenDelayAgain, DelayIsServedAgainOnlyAfterARewind) {
    const DelayAgain& c = GetParam();
    tweens.MoveX(target, 10, 1.0f, {.delay = 0.2f, .autoKill = false});
    // 0.6 s less the 0.2 s delay leaves 0.4 s of movement, hence x = 4.
    Frames(6, 0.1f); // 0.4 s into the tween
    ASSERT_NEAR(target.localPosition.x, 4, 1e-4f);
    c.backToStart(tweens);
    // More than the 0.4 s needed to run back to the start, so all three operations have come to
    // rest at 0.
    Frames(10, 0.1f);
    ASSERT_EQ(target.localPosition.x, 0);
    tweens.PlayForward(kAll);
    Frames(2, 0.1f);
    // The 0.2 s are either used up by the delay, leaving x at 0, or spent moving, which gives 2.
    EXPECT_NEAR(target.localPosition.x, c.delayRunsAgain ? 0 : 2, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenDelayAgain,
    ::testing::Values(DelayAgain{"Rewind", [](Tweens& s) { s.Rewind(kAll); }, true},
                      DelayAgain{"SmoothRewind", [](Tweens& s) { s.SmoothRewind(kAll); }, true},
                      DelayAgain{"PlayBackwards", [](Tweens& s) { s.PlayBackwards(kAll); }, false}),
    [](const ::testing::TestParamInfo<DelayAgain>& p) { return std::string(p.param.name); });

TEST_F(TweenService, ControlInTheDelayLeavesTheTargetAlone) {
    target.localPosition.x = 3;
    tweens.MoveX(target, 10, 1.0f, {.delay = 1.0f, .autoKill = false});
    Frames(2, 0.1f);
    // None of the three may write a start value, since none has been read while the delay is
    // running.
    tweens.Rewind(kAll);
    tweens.SmoothRewind(kAll);
    tweens.PlayBackwards(kAll);
    Frames(2, 0.1f);
    EXPECT_EQ(target.localPosition.x, 3);
    // The position is counted from the end of the delay: 0.5 s of the 1 s move from 3 to 10 is
    // 6.5.
    tweens.Goto(kAll, 0.5f);
    EXPECT_NEAR(target.localPosition.x, 6.5f, 1e-4f) << "a jump skips the delay and reads the start";
}

// ---------------------------------------------------------------- selection

TEST_F(TweenService, SelectsById_ByObject_ByHandleAndAll) {
    engine::GameObject& other = world.CreateGameObject("Other");
    const TweenHandle a = tweens.MoveX(target, 1, 1.0f, {.id = "a"});
    const TweenHandle b = tweens.Scale(target, {2, 2, 2}, 1.0f, {.id = "b"});
    const TweenHandle c = tweens.MoveY(other.transform(), 1, 1.0f, {.id = "a"});
    // One digit per tween in the order a, b, c, with 1 for playing. It dereferences the result of
    // Find, so it may be used only while all three tweens exist, which means before the Kill
    // below.
    const auto playing = [&] {
        std::string s;
        for (TweenHandle h : {a, b, c})
            s += tweens.Find(h)->IsPlaying() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(tweens.Pause(TweenFilter::WithId("a")), 2);
    EXPECT_EQ(playing(), "010");
    // The result counts matched tweens, not changed ones: b was already playing and is still
    // included.
    EXPECT_EQ(tweens.Play(TweenFilter::All()), 3);
    EXPECT_EQ(tweens.Pause(TweenFilter::Of(box)), 2);
    EXPECT_EQ(playing(), "001");
    EXPECT_EQ(tweens.Play(TweenFilter::Of(other.transform())), 1);
    EXPECT_EQ(tweens.Play(TweenFilter::Only(b)), 1);
    EXPECT_EQ(playing(), "011");
    EXPECT_EQ(tweens.Pause(TweenFilter::WithId("none")), 0);
    // Removes one tween on each object and leaves the Scale, which is still playing on box.
    EXPECT_EQ(tweens.Kill(TweenFilter::WithId("a")), 2);
    EXPECT_EQ(tweens.Count(TweenFilter::All()), 1);
    EXPECT_EQ(tweens.PlayingCount(TweenFilter::Of(box)), 1);
}

// ---------------------------------------------------------------- lifetime

TEST_F(TweenService, DestroyedTargetEndsItsTweensWithoutTheirCallbacks) {
    // Box has a tween in each state (running, waiting in its delay, paused), while the survivor
    // belongs to another object.
    engine::GameObject& other = world.CreateGameObject("Other");
    tweens.MoveX(target, 10, 1.0f, {.onComplete = countCompletion});
    tweens.Scale(target, {2, 2, 2}, 1.0f, {.delay = 5.0f, .onComplete = countCompletion});
    const TweenHandle paused = tweens.MoveY(target, 1, 1.0f);
    tweens.Pause(TweenFilter::Only(paused));
    const TweenHandle survivor = tweens.MoveX(other.transform(), 1, 1.0f);
    Frames(1, 0.1f);
    world.Destroy(box);
    Frames(1, 0.1f); // the object goes at the end of this frame
    EXPECT_EQ(tweens.Count(TweenFilter::All()), 1);
    // Only the survivor is left to match, and it has no callback, so completions stays at 0.
    EXPECT_EQ(tweens.Complete(TweenFilter::All()), 1);
    EXPECT_EQ(tweens.Find(paused), nullptr);
    Frames(20, 0.1f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other.transform().localPosition.x, 1);
    EXPECT_EQ(tweens.Find(survivor), nullptr);
}

TEST_F(TweenService, CallbackMayKillEverythingIncludingItself) {
    int laterCompletions = 0;
    // Tweens advance in the order they were created, so this callback runs before the second tween
    // has had its step. Otherwise y would be 0.1.
    tweens.MoveX(target, 1, 0.1f, {.onComplete = [&] { tweens.Kill(TweenFilter::All()); }});
    const TweenHandle later = tweens.MoveY(target, 1, 1.0f, {.onComplete = [&] { ++laterCompletions; }});
    Frames(1, 0.1f);
    EXPECT_EQ(target.localPosition.x, 1);
    EXPECT_EQ(target.localPosition.y, 0) << "killed before its turn in the same step";
    EXPECT_EQ(tweens.Find(later), nullptr);
    EXPECT_EQ(tweens.Count(TweenFilter::All()), 0);
    // Two seconds, twice the length of the killed tween, so a late callback would have shown up.
    Frames(20, 0.1f);
    EXPECT_EQ(laterCompletions, 0);
}

TEST_F(TweenService, CallbackKillingDuringCompleteAllIsSafe) {
    for (int i = 0; i < 4; ++i)
        tweens.MoveX(target, static_cast<float>(i), 1.0f, {.onComplete = [&] {
                         ++completions;
                         tweens.Kill(TweenFilter::All());
                     }});
    // The first callback kills all four, its own tween included, so Complete must stop there and
    // report 1, not 4.
    EXPECT_EQ(tweens.Complete(TweenFilter::All()), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.Count(TweenFilter::All()), 0);
}

TEST_F(TweenService, CallbackChainsANewTweenThatRunsFromTheNextFrame) {
    // The new tween does not advance in the frame that creates it: x is still 1 after that frame,
    // 0.5 after the next and 0 after the third.
    tweens.MoveX(target, 1, 0.1f, {.onComplete = [&] { tweens.MoveX(target, 0, 0.2f, {.id = "back"}); }});
    Frames(1, 0.1f);
    EXPECT_EQ(target.localPosition.x, 1);
    EXPECT_EQ(tweens.Count(TweenFilter::WithId("back")), 1);
    Frames(1, 0.1f);
    EXPECT_NEAR(target.localPosition.x, 0.5f, 1e-4f);
    Frames(1, 0.1f);
    EXPECT_EQ(target.localPosition.x, 0);
}

TEST_F(TweenService, CallbackThatRestartsKeepsTheTween) {
    // Declared ahead of the call because the callback captures it by reference. The callback first
    // runs during Frames, when h has been assigned.
    TweenHandle h;
    h = tweens.MoveX(target, 1, 0.2f, {.onComplete = [&] {
                         if (++completions < 3) tweens.Restart(TweenFilter::Only(h));
                     }});
    // Three runs of 0.2 s each. The first two completions restart the tween, and the third lets it
    // leave.
    Frames(6, 0.1f);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(tweens.Find(h), nullptr);
}

TEST_F(TweenService, CurrentFollowsTheServiceAndItsHookOutlivesIt) {
    EXPECT_EQ(Tweens::Current(), &tweens);
    {
        // Installing a second service makes it the current one. Its destruction clears Current and
        // does not bring the earlier service back.
        Tweens shortLived;
        shortLived.Install(world);
        shortLived.MoveX(target, 1, 1.0f);
        EXPECT_EQ(Tweens::Current(), &shortLived);
    }
    EXPECT_EQ(Tweens::Current(), nullptr);
    // The world outlives the service it was hooked to, so these frames must run without reaching
    // it, and its unfinished move has no effect.
    Frames(3, 0.1f);
    EXPECT_EQ(target.localPosition.x, 0);
}

} // namespace
