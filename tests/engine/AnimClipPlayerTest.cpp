/*
 * Tests playing clips directly, without a controller: starting by name, looping, stopping, holding
 * while disabled and being called by message. Frames advance the world, the player poses the sign
 * and its children, and clip events land in the recorder on the same object. The fixture's lists
 * of starts and warnings are shared within a test, so they are cleared where earlier entries would
 * spoil a count.
 */
#include "AnimTestSupport.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Transform.h"

namespace {

using animtest::Recorder;
using engine::ClipPlayer;
using engine::Vec3;

// The fixture room's sign: a clip player whose default clip is the looping "BlinkLoop" and that
// also knows "DoorOpen"; it does not play by itself.
class ClipPlayerRoom : public animtest::AnimWorld {
protected:
    // One frame lets the loaded room start up before the list of starts is cleared. The world owns
    // the three objects looked up here.
    ClipPlayerRoom() {
        world.LoadScene("Room");
        Frames(1);
        sign = world.FindByPath("Sign");
        player = sign->GetComponent<ClipPlayer>();
        recorder = sign->GetComponent<Recorder>();
        starts.clear(); // the door's default states
    }

    engine::GameObject* sign = nullptr;
    ClipPlayer* player = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(ClipPlayerRoom, PlaysAClipByNameOnceToItsEnd) {
    EXPECT_FALSE(player->IsPlaying());
    ASSERT_TRUE(player->Play("DoorOpen"));
    EXPECT_TRUE(player->IsPlaying("DoorOpen"));
    EXPECT_FALSE(player->IsPlaying("BlinkLoop"));
    EXPECT_EQ(starts, (std::vector<std::string>{"Sign:DoorOpen"}));
    // DoorOpen takes 64 frames, so 32 of them reach the middle, where x is 1 on its way to 2.
    // After 31 more, 63 in total, it still plays; the 64th ends it.
    Frames(32);
    EXPECT_NEAR(sign->transform().localPosition.x, 1.0f, 1e-5);
    Frames(31);
    EXPECT_TRUE(player->IsPlaying());
    Frames(1);
    EXPECT_FALSE(player->IsPlaying()) << "a clip that does not loop stops at its end";
    EXPECT_EQ(sign->transform().localPosition, (Vec3{2, 1, 0}));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"OnHalf(half)", "OnDone()"}));
    // Further frames after the end must not fire the events again.
    Frames(10);
    EXPECT_EQ(recorder->calls.size(), 2u);
}

TEST_F(ClipPlayerRoom, PlayingTheClipAlreadyPlayingGoesOnAndAFinishedOneStartsAgain) {
    player->Play("DoorOpen");
    Frames(32);
    // A second Play halfway neither rewinds nor counts as a start. The 40 frames below bring the
    // total to 72, past the end at 64, so the next Play begins at 0.
    player->Play("DoorOpen");
    EXPECT_NEAR(player->NormalizedTime(), 0.5f, 1e-5);
    EXPECT_EQ(starts.size(), 1u);
    Frames(40);
    player->Play("DoorOpen");
    EXPECT_EQ(player->NormalizedTime(), 0);
    EXPECT_EQ(starts.size(), 2u);
}

TEST_F(ClipPlayerRoom, TheDefaultClipLoopsUntilStoppedAndStopKeepsThePose) {
    ASSERT_TRUE(player->Play());
    EXPECT_TRUE(player->IsPlaying("BlinkLoop"));
    auto* lamp = world.FindByPath("Sign/Lamp")->GetComponent<animtest::Graphic>();
    Frames(16 + 64);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(recorder->calls.size(), 3u); // at 0, 0.5 and 1
    EXPECT_NEAR(lamp->color.a, 0.0f, 1e-5);
    // Stop freezes the lamp at its current alpha instead of restoring it, and no more events
    // arrive.
    player->Stop();
    Frames(8);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(lamp->color.a, 0.0f, 1e-5);
    EXPECT_EQ(recorder->calls.size(), 3u);
}

TEST_F(ClipPlayerRoom, ADisabledPlayerHoldsAndUnknownNamesAreRefused) {
    player->Play("DoorOpen");
    Frames(16);
    // Disabling holds the time at 16 / 64 = 0.25, and the clip still counts as playing.
    player->SetEnabled(false);
    Frames(32);
    EXPECT_NEAR(player->NormalizedTime(), 0.25f, 1e-5);
    EXPECT_TRUE(player->IsPlaying());
    warnings.clear();
    // A refused name must leave the current clip running.
    EXPECT_FALSE(player->Play("Nope"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("ClipPlayer on 'Sign': no clip 'Nope'"), std::string::npos) << warnings[0];
    EXPECT_TRUE(player->IsPlaying("DoorOpen"));
}

TEST_F(ClipPlayerRoom, PlaysAutomaticallyWhenEnabledAndContentCanCallItByName) {
    engine::GameObject& box = world.CreateGameObject("Box");
    // Inactive while it is set up, so the clip is assigned before the player is enabled and starts
    // it.
    box.SetActive(false);
    auto* made = box.AddComponent<ClipPlayer>();
    made->clip = engine::Ref<engine::AnimationClip>(engine::AnimationClip::LoadNamed("Anim/DoorOpen"));
    EXPECT_FALSE(made->IsPlaying());
    box.SetActive(true);
    EXPECT_TRUE(made->IsPlaying("DoorOpen"));

    // Arguments are passed as a span of variants; here it covers this single one, which has to
    // live through the call.
    const engine::Variant name("BlinkLoop");
    EXPECT_EQ(engine::TypeRegistry::Instance().SendMessage(*sign, "Play", std::span(&name, 1)), 1);
    EXPECT_TRUE(player->IsPlaying("BlinkLoop"));
    EXPECT_EQ(engine::TypeRegistry::Instance().SendMessage(*sign, "Stop"), 1);
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
