/*
 * Runs animation actions from state machines built out of JSON and reads the result off a lamp:
 * its x position shows how far the clip On has come, its animator whether it is switched on, at
 * what speed and in which state. Most tests put the lamp and a machine called Script into the
 * room, run frames of a sixtieth of a second and compare. Tests with several cases destroy both
 * objects and run a frame before building the next pair under the same names. The last two drive
 * the animator's control component directly, without a machine.
 */
#include "ActionFixture.h"

#include "game/actions/TLAnimatorCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

// A lamp with an animator (states Off, On, Glow; On moves it from x 0 to 1 in one second) and a
// machine on another object that runs the given actions.
class AnimationActionsTest : public action_test::ActionFixture {
protected:
    // The animation system is installed into the world that the base SetUp has prepared, so the
    // base has to run first.
    void SetUp() override {
        ActionFixture::SetUp();
        animation_.Install(*world_);
    }
    void LoadLamp(json actions, json lampComponents = json::array()) {
        // The animator goes in behind the components passed by the caller, so a control given
        // there stands before it in the list.
        lampComponents.push_back({{"type", "Animator"}, {"controller", "Anim/Lamp"}});
        Load({{{"name", "Lamp"}, {"components", lampComponents}},
              MachineObject("Script",
                            {{"start", "Run"},
                             {"events", {"Stop"}},
                             {"states",
                              {{"Run", {{"actions", std::move(actions)}, {"on", {{"Stop", "Idle"}}}}},
                               {"Idle", json::object()}}}})});
    }
    engine::Animator& LampAnimator() { return *Object("Lamp").GetComponent<engine::Animator>(); }
    float LampX() { return Object("Lamp").transform().localPosition.x; }
    bool RunFinished() { return Machine("Script").ActiveStateName() == "Idle"; }

    engine::Animation animation_;
};

TEST_F(AnimationActionsTest, PlaySwitchesTheAnimatorOnAndPlaysTheState) {
    LoadLamp({{{"action", "KHAnimatorPlay"}, {"gameObject", "Lamp"}, {"stateName", "On"}}},
             {{{"type", "TLAnimatorCtrl"}, {"m_IsAutoPlay", false}}});
    Frames(1); // the lamp's control switches the animator off; the machine plays it
    EXPECT_TRUE(LampAnimator().Enabled());
    EXPECT_EQ(LampAnimator().GetCurrentAnimatorStateInfo(0).name, "On");
    // 30 frames are half of the one-second clip, so x is about 0.5. The tolerance of 0.02 allows
    // for one frame, which moves the lamp by 0.017.
    Frames(30);
    EXPECT_NEAR(LampX(), 0.5f, 0.02f);
}

TEST_F(AnimationActionsTest, PlayFromATimeAndEveryFrameKeepsTheStateRunning) {
    LoadLamp({{{"action", "KHAnimatorPlay"},
               {"gameObject", "Lamp"},
               {"stateName", "On"},
               {"normalizedTime", 0.5},
               {"everyFrame", true}}});
    // Played only once, the clip would have moved on by 5/60 to about 0.58, well outside the
    // tolerance.
    Frames(5);
    // Played again from 0.5 every frame: the pose stays half-way and the state never finishes.
    EXPECT_NEAR(LampX(), 0.5f, 0.02f);
    EXPECT_EQ(Machine("Script").ActiveStateName(), "Run");
}

// The clip moves x from 0 to 1, so a normalized time of 0.75 poses the lamp at 0.75, and leaving
// the time out means the start of the clip.
TEST_F(AnimationActionsTest, StopActionsFreezeOnAPoseWithTheAnimatorOff) {
    struct Case {
        json action;
        float x;
    };
    const Case cases[] = {
        {{{"action", "KHAnimatorStop"},
          {"gameObject", "Lamp"},
          {"stateName", "On"},
          {"normalizedTime", 0.75}},
         0.75f},
        {{{"action", "KHAnimatorStop"}, {"gameObject", "Lamp"}, {"stateName", "On"}}, 0.0f},
        {{{"action", "KHAnimatorStopStart"}, {"gameObject", "Lamp"}, {"stateName", "On"}}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action.dump());
        LoadLamp(json::array({c.action}));
        // A running animator would move the lamp by about 0.17 in ten frames, so the tight
        // tolerance below shows that the pose is frozen.
        Frames(10);
        EXPECT_NEAR(LampX(), c.x, 1e-4);
        EXPECT_FALSE(LampAnimator().Enabled());
        EXPECT_EQ(LampAnimator().GetCurrentAnimatorStateInfo(0).name, "On");
        // Both names are used again by the next case, so the old objects have to be gone before
        // Object and Machine look them up.
        world_->Destroy(Object("Lamp"));
        world_->Destroy(Object("Script"));
        Frames(1);
    }
}

TEST_F(AnimationActionsTest, AnimationActionsOnAnObjectWithoutAnimatorDoNothingAndFinish) {
    // Done is reached only through FINISHED, so no action may hold Run open, not even the one with
    // everyFrame, which would otherwise go on for good.
    const json actions = {
        {{"action", "KHAnimatorPlay"}, {"gameObject", "Plain"}, {"stateName", "On"}, {"everyFrame", true}},
        {{"action", "KHAnimatorStop"}, {"gameObject", "Plain"}, {"stateName", "On"}},
        {{"action", "UboAnimDynamicSpeed"}, {"gameObject", "Plain"}}};
    Load({{{"name", "Plain"}},
          MachineObject("Script", {{"start", "Run"},
                                   {"states",
                                    {{"Run", {{"actions", actions}, {"on", {{"FINISHED", "Done"}}}}},
                                     {"Done", json::object()}}}})});
    Frames(1);
    EXPECT_EQ(Machine("Script").ActiveStateName(), "Done");
    EXPECT_TRUE(problems_.empty());
}

TEST_F(AnimationActionsTest, DynamicSpeedGrowsGeometricallyOncePerFrame) {
    struct Case {
        float acceleration;
        std::vector<float> speeds;
    };
    // Each step multiplies the speed by 1 + Acceleration: 1.0 becomes 1.1, then 1.21, then 1.331.
    // With 0 the factor is 1 and the speed stays as it was.
    const Case cases[] = {{0.1f, {1.1f, 1.21f, 1.331f}}, {0.0f, {1.0f, 1.0f, 1.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acceleration);
        Load({{{"name", "Lamp"}, {"components", {{{"type", "Animator"}, {"controller", "Anim/Lamp"}}}}},
              MachineObject("Script", {{"start", "Wait"},
                                       {"events", {"Go"}},
                                       {"states",
                                        {{"Wait", {{"on", {{"Go", "Run"}}}}},
                                         {"Run",
                                          {{"actions",
                                            {{{"action", "UboAnimDynamicSpeed"},
                                              {"gameObject", "Lamp"},
                                              {"speed", 1.0},
                                              {"Acceleration", c.acceleration}}}}}}}}})});
        Frames(1);
        // Waiting for Go puts the action's start at a known point. The first speed is read before
        // another frame runs, so entering Run has already applied one step.
        Machine("Script").SendEvent("Go"); // entered between frames; each frame after updates once
        for (float expected : c.speeds) {
            EXPECT_NEAR(LampAnimator().Speed(), expected, 1e-5);
            world_->Frame(kFrame);
        }
        EXPECT_EQ(Machine("Script").ActiveStateName(), "Run") << "never finishes while the animator is there";
        world_->Destroy(Object("Lamp"));
        world_->Destroy(Object("Script"));
        Frames(1);
    }
}

TEST_F(AnimationActionsTest, EventToStateSwitchesAnotherMachineAndMayEatTheEvent) {
    // Shine has two possible effects: the action switches the lamp's machine, and Run's own
    // transition leads to Heard. Eating the event suppresses only the second.
    for (bool eat : {true, false}) {
        SCOPED_TRACE(eat);
        Load({MachineObject("Lamp", {{"start", "Dark"},
                                     {"states", {{"Dark", json::object()}, {"Lit", json::object()}}}}),
              MachineObject("Script", {{"start", "Run"},
                                       {"events", {"Shine", "Other"}},
                                       {"states",
                                        {{"Run",
                                          {{"actions",
                                            {{{"action", "KHAnimatorEventToState"},
                                              {"machine", "Lamp"},
                                              {"StateName", "Lit"},
                                              {"listenerEvent", "Shine"},
                                              {"eatEvents", eat}}}},
                                           {"on", {{"Shine", "Heard"}, {"Other", "Other"}}}}},
                                         {"Heard", json::object()},
                                         {"Other", json::object()}}}})});
        Frames(1);
        // No frame runs before the checks, so both machines have to switch within SendEvent
        // itself.
        Machine("Script").SendEvent("Shine");
        EXPECT_EQ(Machine("Lamp").ActiveStateName(), "Lit");
        EXPECT_EQ(Machine("Script").ActiveStateName(), eat ? "Run" : "Heard");
        if (eat) {
            Machine("Script").SendEvent("Other"); // other events pass
            EXPECT_EQ(Machine("Script").ActiveStateName(), "Other");
        }
        world_->Destroy(Object("Lamp"));
        world_->Destroy(Object("Script"));
        Frames(1);
    }
}

// Writes all three kinds of callback into one list, so a comparison also checks their order
// relative to each other.
struct Callbacks {
    Lines calls;
    void Complete(const std::string& clip) { calls.push_back("complete " + clip); }
    void Loop(const std::string& clip) { calls.push_back("loop " + clip); }
    void Event(const std::string& clip, const std::string& event) {
        calls.push_back("event " + clip + " " + event);
    }
};

TEST_F(AnimationActionsTest, AnimatorCtrlReportsClipEndsLoopsAndNamedMoments) {
    Load({{{"name", "Lamp"},
           {"components",
            {{{"type", "Animator"}, {"controller", "Anim/Lamp"}}, {{"type", "TLAnimatorCtrl"}}}}}});
    auto& ctrl = *Object("Lamp").GetComponent<TLAnimatorCtrl>();
    Callbacks callbacks;
    // The handlers keep a pointer to the local recorder and are bound before the first frame, so
    // nothing the control reports from its start on is missed.
    ctrl.onComplete = TLAnimatorCtrl::ClipHandler::Bind<&Callbacks::Complete>(&callbacks);
    ctrl.onLoopComplete = TLAnimatorCtrl::ClipHandler::Bind<&Callbacks::Loop>(&callbacks);
    ctrl.onEvent = TLAnimatorCtrl::ClipEventHandler::Bind<&Callbacks::Event>(&callbacks);
    Frames(1);
    EXPECT_FALSE(LampAnimator().Enabled()) << "not auto-playing";

    ctrl.Play("On");
    EXPECT_TRUE(LampAnimator().Enabled());
    // 62 frames are just over a second, enough for On to pass its named moment and end, in that
    // order.
    Frames(62);
    EXPECT_EQ(callbacks.calls, (Lines{"event On bright", "complete On"}));
    EXPECT_FALSE(LampAnimator().Enabled()) << "a clip that does not loop ends with the animator off";

    // Emptied so that the next comparison sees only what Glow reports. A looping clip reports each
    // round and never a completion, and its animator stays on.
    callbacks.calls.clear();
    ctrl.Play("Glow");
    Frames(62);
    EXPECT_EQ(callbacks.calls, (Lines{"loop Glow", "loop Glow"}));
    EXPECT_TRUE(LampAnimator().Enabled());

    // StopEnd and StopBegain pose the lamp at x 1 and x 0 within the call, as no frame runs before
    // the position is read.
    ctrl.StopEnd("On");
    EXPECT_NEAR(LampX(), 1.0f, 1e-4);
    ctrl.StopBegain("On");
    EXPECT_NEAR(LampX(), 0.0f, 1e-4);
    EXPECT_FALSE(LampAnimator().Enabled());
    // After a stop, Resume switches the animator back on and Pasue switches it off again.
    ctrl.Resume();
    EXPECT_TRUE(LampAnimator().Enabled());
    ctrl.Pasue();
    EXPECT_FALSE(LampAnimator().Enabled());
}

TEST_F(AnimationActionsTest, AnAutoPlayingCtrlKnowsItsFirstClip) {
    Load({{{"name", "Lamp"},
           {"components",
            {{{"type", "Animator"}, {"controller", "Anim/Lamp"}},
             {{"type", "TLAnimatorCtrl"}, {"m_IsAutoPlay", true}}}}}});
    Frames(1);
    EXPECT_TRUE(LampAnimator().Enabled());
    // Nothing has called Play, so the control has taken the name from the animator's start state.
    // It is the clip's name, LampOff, not the state's name, Off.
    EXPECT_EQ(Object("Lamp").GetComponent<TLAnimatorCtrl>()->ClipName(), "LampOff");
}

} // namespace
