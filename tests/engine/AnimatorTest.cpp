/*
 * Drives an animator through whole world frames, using a door loaded from a fixture scene, and
 * checks the state it is in, the pose it writes and the events it sends. Play and SetSpeed change
 * the animator, Frames moves time on in steps of 1/64 second, and the results are read from the
 * door's transform, the state info, the recorder's calls, the traced starts and the captured
 * warnings. Because the step is an exact binary fraction, 32 frames are exactly half a second and
 * land on the event at 0.5.
 */
#include "AnimTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"

namespace {

using animtest::Recorder;
using engine::Animator;
using engine::Vec3;

// The fixture room: a door whose controller has a base layer (Closed by default, Open moves it
// to (2, 1) over one second with events at 0.5 and 1) and a lights layer (Idle, Blink).
class AnimatorRoom : public animtest::AnimWorld {
protected:
    AnimatorRoom() {
        world.LoadScene("Room");
        Frames(1);
        door = world.FindByPath("Door");
        animator = door->GetComponent<Animator>();
        recorder = door->GetComponent<Recorder>();
        // Has to be read before the next line overwrites it; the speed test compares it with the
        // value in the scene.
        authoredSpeed = animator->Speed();
        animator->SetSpeed(1); // most cases want seconds as written
    }

    Vec3 DoorPosition() const { return door->transform().localPosition; }
    std::string StateName(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }
    float Normalized(int layer = 0) const {
        return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime;
    }

    // Borrowed from the world, not owned. A test that destroys the door or the recorder must not
    // use the matching pointers afterwards.
    engine::GameObject* door = nullptr;
    Animator* animator = nullptr;
    Recorder* recorder = nullptr;
    float authoredSpeed = 0;
};

TEST_F(AnimatorRoom, EntersTheDefaultStatesOfEveryLayerAndTracesThem) {
    EXPECT_EQ(StateName(0), "Closed");
    EXPECT_EQ(StateName(1), "Idle");
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(starts, (std::vector<std::string>{"Door:Closed", "Door:Idle"}));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(5).name, "") << "a layer that does not exist";
}

TEST_F(AnimatorRoom, PlaysAStateByNameAndAdvancesByGameTime) {
    ASSERT_TRUE(animator->Play("Open"));
    EXPECT_EQ(starts.back(), "Door:Open");
    Frames(32); // half a second
    EXPECT_NEAR(DoorPosition().x, 1.0f, 1e-4);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4);
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.clipName, "DoorOpen");
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_FALSE(info.loop);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"OnHalf(half)"}));

    engine::Time::SetTimeScale(0.5f);
    // 64 frames of 1/64 second at scale 0.5 add 0.5 seconds, taking Open from 0.5 to exactly 1,
    // where its last event stands.
    Frames(64); // a second of real time is half a second of game time
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(DoorPosition(), (Vec3{2, 1, 0}));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"OnHalf(half)", "OnDone()"}));
    Frames(64);
    EXPECT_EQ(recorder->calls.size(), 2u) << "a clip that does not loop fires its events once";
    EXPECT_GT(Normalized(), 1.0f);
}

TEST_F(AnimatorRoom, UnsetTimeGoesOnInAPlayingStateAndStartsAnotherFromItsBeginning) {
    animator->Play("Open");
    Frames(16);
    const std::size_t traced = starts.size();
    EXPECT_TRUE(animator->Play("Open")); // as an every-frame play action does
    // 16 frames before and 16 after the second Play make 0.5; a restart would have left the time
    // at 0.25.
    Frames(16);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4) << "went on from where it was";
    EXPECT_EQ(starts.size(), traced) << "going on is not a new start";

    animator->Play("Open", 0, 0.25f);
    EXPECT_NEAR(Normalized(), 0.25f, 1e-5) << "a time given restarts the same state there";
    animator->Play("Closed");
    EXPECT_EQ(Normalized(), 0);
    EXPECT_EQ(StateName(), "Closed");
}

TEST_F(AnimatorRoom, FindsTheLayerOfAStateAndRefusesUnknownStatesAndLayers) {
    EXPECT_TRUE(animator->Play("Blink"));
    EXPECT_EQ(StateName(1), "Blink");
    EXPECT_EQ(StateName(0), "Closed");
    warnings.clear();
    // Naming a layer turns off the search that found Blink on layer 1 above, so the same state
    // name is now refused.
    EXPECT_FALSE(animator->Play("Blink", 0));
    EXPECT_FALSE(animator->Play("Nope"));
    EXPECT_FALSE(animator->Play("Open", 7));
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("Animator on 'Door': no state 'Blink' on layer 0"), std::string::npos)
        << warnings[0];
    EXPECT_EQ(StateName(1), "Blink") << "a refused play changes nothing";
}

TEST_F(AnimatorRoom, SpeedScalesPlaybackAndTheAuthoredSpeedIsRead) {
    EXPECT_EQ(authoredSpeed, 2);
    animator->SetSpeed(2);
    animator->Play("Open");
    // 16 frames are 0.25 seconds, and at speed 2 that covers half of the one-second clip.
    Frames(16);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4);
    animator->SetSpeed(0);
    Frames(16);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4);
}

TEST_F(AnimatorRoom, ADisabledAnimatorHoldsStillButShowsThePoseAskedForWithAZeroStep) {
    animator->Play("Open");
    Frames(32);
    animator->SetEnabled(false);
    Frames(32);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4);
    EXPECT_EQ(recorder->calls.size(), 1u);

    // Freezing on the last frame: play at the end, evaluate with no time, stay off.
    animator->Play("Open", 0, 1);
    EXPECT_NEAR(DoorPosition().x, 1.0f, 1e-4) << "playing alone does not pose";
    // Update works on a disabled animator when called directly. Play only moved the time to the
    // end, so this call is what takes the door from x = 1 to x = 2.
    animator->Update(0);
    EXPECT_EQ(DoorPosition(), (Vec3{2, 1, 0}));
    EXPECT_EQ(recorder->calls.size(), 1u) << "a zero step crosses no event";
    Frames(10);
    EXPECT_EQ(DoorPosition(), (Vec3{2, 1, 0}));

    animator->Play("Open", 0, 0);
    animator->Update(0);
    EXPECT_EQ(DoorPosition(), (Vec3{0, 0, 0}));
    animator->SetEnabled(true); // resumes from where it was put
    Frames(32);
    EXPECT_NEAR(DoorPosition().x, 1.0f, 1e-4);
}

TEST_F(AnimatorRoom, LaterLayersOverrideAndLoopingEventsFireEveryLoop) {
    animator->Play("Blink");
    auto* lamp = world.FindByPath("Door/Lamp")->GetComponent<animtest::Graphic>();
    engine::GameObject* glow = world.FindByPath("Door/Glow");
    Frames(16); // a quarter second into a half-second loop
    EXPECT_NEAR(lamp->color.a, 0.0f, 1e-4);
    EXPECT_EQ(lamp->sprite, "Sprites/LampOff");
    EXPECT_FALSE(glow->ActiveSelf());
    Frames(48); // one and a half loops later
    // 64 frames in all make one second, or two loops of half a second. Three calls match loops
    // beginning at 0, 0.5 and 1 second.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"OnBlink(3)", "OnBlink(3)", "OnBlink(3)"}));
    EXPECT_NEAR(Normalized(1), 2.0f, 1e-3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).loop);
}

TEST_F(AnimatorRoom, AnEventThatSwitchesTheAnimatorOffStopsPlaybackAtItsTime) {
    // The reaction runs inside the event call, so the animator is switched off in the middle of
    // its own step.
    recorder->reaction = [this](const std::string& call) {
        if (call == "OnHalf(half)") animator->SetEnabled(false);
    };
    animator->Play("Open");
    // 28 frames reach 0.4375, just short of the event, so the single long frame that follows is
    // the one that crosses it.
    Frames(28);
    world.Frame(0.25f); // crosses 0.5 and would end at 0.6875
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
    EXPECT_NEAR(DoorPosition().x, 1.0f, 1e-5);
    animator->SetEnabled(true);
    // Going on from 0.5, 32 frames reach 1 and fire OnDone. OnHalf is not repeated, although
    // playback resumes exactly on its time.
    Frames(32);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"OnHalf(half)", "OnDone()"}))
        << "each event once across the stop";
}

TEST_F(AnimatorRoom, AnEventThatPlaysAnotherStateEndsTheOldStatesStep) {
    recorder->reaction = [this](const std::string& call) {
        if (call == "OnHalf(half)") animator->Play("Closed");
    };
    animator->Play("Open");
    Frames(10);
    // Goes from 0.15625 to 1.15625, past the events at 0.5 and 1. Once OnHalf has played Closed,
    // the rest of the step no longer belongs to Open, so OnDone must not arrive.
    world.Frame(1.0f); // would cross both events of Open
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"OnHalf(half)"}));
    EXPECT_EQ(StateName(), "Closed");
    EXPECT_EQ(DoorPosition(), (Vec3{0, 0, 0})) << "the pose is the new state's";
}

TEST_F(AnimatorRoom, ShownAgainItStartsOverButSwitchedOnAgainItGoesOn) {
    animator->Play("Open");
    Frames(32);
    // Deactivating the object resets its animator to the default state, whereas SetEnabled further
    // down keeps both state and time. Open therefore has to be played again in between.
    door->SetActive(false);
    Frames(5);
    door->SetActive(true);
    EXPECT_EQ(StateName(), "Closed") << "a hidden object's animator starts over from its default state";
    animator->Play("Open");
    Frames(32);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(StateName(), "Open");
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4);
}

TEST_F(AnimatorRoom, AnEventNobodyAnswersIsWarnedAboutOnce) {
    world.Destroy(*recorder);
    Frames(1);
    // Cleared after the frame that follows the destruction, so that only warnings from playing
    // Blink are counted. Blink then loops twice and sends its event several times, yet one warning
    // is expected.
    warnings.clear();
    animator->Play("Blink");
    Frames(64);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no component answers the event 'OnBlink'"), std::string::npos) << warnings[0];
}

TEST_F(AnimatorRoom, ADestroyedAnimatorLeavesTheSystemAndCodeMadeAnimatorsWork) {
    world.Destroy(*door);
    Frames(2);
    engine::GameObject& box = world.CreateGameObject("Box");
    auto* made = box.AddComponent<Animator>();
    EXPECT_FALSE(made->Play("Open")) << "no controller";
    // Setting a controller enters its default state at once, before a frame has run. The box is
    // given no children and no recorder, and the base layer still moves it to the end pose.
    made->SetController(engine::Resources::Load<engine::AnimatorController>("Anim/Door"));
    EXPECT_EQ(made->GetCurrentAnimatorStateInfo(0).name, "Closed");
    made->Play("Open");
    Frames(64);
    EXPECT_EQ(box.transform().localPosition, (Vec3{2, 1, 0}));
}

} // namespace
