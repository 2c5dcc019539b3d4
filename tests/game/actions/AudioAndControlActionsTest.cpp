/*
 * Exercises the sound, distance, destroy, HUD and machine-switching actions of level scripts, and
 * several small components that stand beside them. Script loads a machine whose Run state holds
 * the actions and runs one frame, so their first effects can be checked as soon as it returns.
 * Stop and Again then leave Run and enter it once more. Results are read from the audio manager,
 * the event journal, the machine's variables or the room itself. A test that calls Script twice
 * destroys the first machine and runs a frame in between.
 */
#include "ActionFixture.h"

#include "game/actions/KHFsmController.h"
#include "game/actions/KHMachineBroadcastEvent.h"
#include "game/actions/ShceduleTime.h"

#include "framework/audio/KHAudioCtrl.h"
#include "framework/audio/TLAudioManager.h"
#include "framework/audio/TLBaseAudio.h"

#include "engine/audio/AudioSource.h"

namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

class ScriptedActionsTest : public action_test::ActionFixture {
protected:
    // A machine on `object`: Run (the actions) -(Stop)-> Idle.
    void Script(json actions, std::vector<json> objects = {}) {
        // The machine is appended behind the objects the test passes in, and all of them are
        // loaded as one document, so its actions can name them from the first frame.
        objects.push_back(
            MachineObject("Script", {{"start", "Run"},
                                     {"events", {"Stop", "Again"}},
                                     {"variables",
                                      {{"distance", "float"},
                                       {"a", {{"type", "vec3"}, {"value", {0, 0, 5}}}},
                                       {"b", {{"type", "vec3"}, {"value", {3, 4, -2}}}}}},
                                     {"states",
                                      {{"Run", {{"actions", std::move(actions)}, {"on", {{"Stop", "Idle"}}}}},
                                       {"Idle", {{"on", {{"Again", "Run"}}}}}}}}));
        Load(objects);
        Frames(1);
    }
    // False covers three cases: no loop recorded under the name, a loop without a source, and a
    // source that is not playing.
    static bool LoopPlaying(const char* name) {
        const TLBaseAudio* loop = TLAudioManager::SP->FindLoop(name);
        return loop && loop->Source() && loop->Source()->IsPlaying();
    }
};

TEST_F(ScriptedActionsTest, ALoopPlayedByIdStopsOnExitOnlyWhenAskedTo) {
    for (bool stopOnExit : {true, false}) {
        SCOPED_TRACE(stopOnExit);
        Script({{{"action", "KHAudioIDPlay"},
                 {"audioID", "Hum"},
                 {"isLoop", true},
                 {"stopOnExit", stopOnExit}}});
        EXPECT_TRUE(LoopPlaying("Hum"));
        // The document gives the object nothing but its machine, so the audio control has been
        // added by playing the sound.
        ASSERT_NE(Object("Script").GetComponent<KHAudioCtrl>(), nullptr);
        Machine("Script").SendEvent("Stop");
        Frames(1);
        EXPECT_EQ(LoopPlaying("Hum"), !stopOnExit);
        // With stopOnExit false the loop outlives its state, so it has to be silenced here or it
        // would play on past this round.
        TLAudioManager::SP->StopAllSound();
        world_->Destroy(Object("Script"));
        Frames(1);
    }
}

// A loop stopped through the audio manager stays recorded by the object's audio control, which
// therefore starts nothing for the same loop until the object is switched off and on.
TEST_F(ScriptedActionsTest, ALoopStoppedByIdStaysRecordedByTheObject) {
    Script({{{"action", "KHAudioIDPlay"}, {"audioID", "Hum"}, {"isLoop", true}}});
    // A second machine does the stopping, so the first stays in Run and its own exit cannot be
    // what ends the loop. No start state is named, and the only state runs all the same.
    Load({MachineObject(
        "Stopper",
        {{"states", {{"Run", {{"actions", {{{"action", "KHAudioIDStop"}, {"audioID", "Hum"}}}}}}}}})});
    Frames(2);
    EXPECT_FALSE(LoopPlaying("Hum"));
    EXPECT_TRUE(Object("Script").GetComponent<KHAudioCtrl>()->Sounds().contains("Hum"));
    // Leaving Run and entering it again repeats the play action, which finds the loop still
    // recorded and starts nothing.
    Machine("Script").SendEvent("Stop");
    Machine("Script").SendEvent("Again");
    EXPECT_FALSE(LoopPlaying("Hum")) << "recorded, so not started again";
    Object("Script").SetActive(false);
    Object("Script").SetActive(true);
    Frames(1);
    EXPECT_TRUE(LoopPlaying("Hum"));
}

TEST_F(ScriptedActionsTest, AStopByAnIdThatNamesNoSoundKeepsItsStateRunning) {
    Script({{{"action", "KHAudioIDStop"}, {"audioID", "Nothing"}}});
    Frames(2);
    EXPECT_EQ(Machine("Script").ActiveStateName(), "Run");
}

TEST_F(ScriptedActionsTest, ADelayedSoundStillStartsAfterItsStateWasLeft) {
    // The delay of 0.5 s is 30 frames. Run is left while the sound is still waiting, so the delay
    // cannot depend on the state being active.
    Script({{{"action", "KHAudioIDPlay"}, {"audioID", "Hum"}, {"isLoop", true}, {"delayTime", 0.5}}});
    Machine("Script").SendEvent("Stop");
    EXPECT_FALSE(LoopPlaying("Hum"));
    Frames(31);
    EXPECT_TRUE(LoopPlaying("Hum"));
}

TEST_F(ScriptedActionsTest, ClipActionsPlayAndStopAClipAndWarnForSomethingElse) {
    Script({{{"action", "KHAudioPlay"}, {"audioClip", "Audio/Hum"}, {"isLoop", true}, {"stopOnExit", true}}});
    // Played by its path Audio/Hum, the loop is found under the bare name Hum, as if it had been
    // played by id.
    EXPECT_TRUE(LoopPlaying("Hum"));
    Load({MachineObject(
        "Stopper",
        {{"states", {{"Run", {{"actions", {{{"action", "KHAudioStop"}, {"audioClip", "Audio/Hum"}}}}}}}}})});
    Frames(2);
    EXPECT_FALSE(LoopPlaying("Hum"));
    EXPECT_TRUE(problems_.empty());

    world_->Destroy(Object("Script"));
    Frames(1);
    // Names an asset that exists but is no sound. The list was empty until now, so the one problem
    // has to come from this action.
    Script({{{"action", "KHAudioPlay"}, {"audioClip", "Anim/Lamp"}}});
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("action 'KHAudioPlay': audioClip"), std::string::npos) << problems_[0];
    EXPECT_NE(problems_[0].find("is not a sound clip"), std::string::npos) << problems_[0];
}

TEST_F(ScriptedActionsTest, ChangeBgmSwitchesTheMusic) {
    Script({{{"action", "UboChangeBGM"}, {"au_name", "Audio/Beep"}}});
    ASSERT_NE(TLAudioManager::SP->Music(), nullptr);
    EXPECT_EQ(TLAudioManager::SP->Music()->File(), "Audio/Beep");
}

// Only x and y count: from (0, 0, 5) to (3, 4, -2) the distance is 5, the root of 9 + 16. With z
// it would be about 8.6.
TEST_F(ScriptedActionsTest, DistanceIsMeasuredInThePlaneOnceOrEveryFrame) {
    Script({{{"action", "KHVector2Distance"},
             {"oneVariable", "$a"},
             {"towVariable", "$b"},
             {"storeDistance", "$distance"}}});
    EXPECT_FLOAT_EQ(Machine("Script").FindVariable("distance")->Value().AsFloat(), 5.0f);
    world_->Destroy(Object("Script"));
    Frames(1);

    // Without a second point the distance is taken from the origin, so a at (0, 0, 5) gives 0. The
    // later value (6, 8, 1) gives 10, and it is noticed only because the action measures again
    // every frame.
    Script({{{"action", "KHVector2Distance"},
             {"oneVariable", "$a"},
             {"storeDistance", "$distance"},
             {"everyFrame", true}}});
    EXPECT_FLOAT_EQ(Machine("Script").FindVariable("distance")->Value().AsFloat(), 0.0f) << "from the origin";
    Machine("Script").FindVariable("a")->Set(engine::Vec3{6, 8, 1});
    Frames(1);
    EXPECT_FLOAT_EQ(Machine("Script").FindVariable("distance")->Value().AsFloat(), 10.0f);
    EXPECT_EQ(Machine("Script").ActiveStateName(), "Run");
}

TEST_F(ScriptedActionsTest, DestroySelfDestroysAtOnceOrAfterTheDelayEvenWhenTheStateIsGone) {
    Script({{{"action", "KHDestroySelf"}, {"gameObject", "Vase"}},
            {{"action", "KHDestroySelf"}, {"gameObject", "Shard"}, {"delay", 0.5}}},
           {{{"name", "Vase"}}, {{"name", "Shard"}}});
    EXPECT_EQ(world_->FindByPath("Vase"), nullptr);
    Machine("Script").SendEvent("Stop");
    // The machine is destroyed while Shard's delay is running, so the countdown cannot live in the
    // action or its state.
    world_->Destroy(Object("Script"));
    // The delay is 30 frames. Script has run one, so Shard is still there after 20 more and gone
    // after another 12.
    Frames(20);
    EXPECT_NE(world_->FindByPath("Shard"), nullptr);
    Frames(12);
    EXPECT_EQ(world_->FindByPath("Shard"), nullptr);
}

TEST_F(ScriptedActionsTest, HideGameUiHidesTheHudOnlyWhenAsked) {
    Script(
        {{{"action", "UboHideGameUI"}, {"IsHide", false}}, {{"action", "UboHideGameUI"}, {"IsHide", true}}});
    // One entry for two actions: the one with IsHide false raises nothing. The journal also
    // listens for TLUIShow, so it does not show the HUD either.
    EXPECT_EQ(Take(), (Lines{"TLUIHide 1"}));
}

TEST_F(ScriptedActionsTest, ChangeStateSwitchesAStartedMachineOrChoosesTheStartOfAWaitingOne) {
    const json drawer = {{"start", "Shut"}, {"states", {{"Shut", json::object()}, {"Open", json::object()}}}};
    Script({{{"action", "KHFsmChangeState"}, {"machine", "Drawer"}, {"StateName", "Open"}}},
           {MachineObject("Drawer", drawer)});
    EXPECT_EQ(Machine("Drawer").ActiveStateName(), "Open");
    world_->Destroy(Object("Drawer"));
    world_->Destroy(Object("Script"));
    Frames(1);

    // A machine that has not started yet starts in the state.
    json safe = MachineObject("Drawer", drawer);
    // An inactive object's machine has not started, so the action can only choose the state it
    // will start in. Open instead of the declared Shut shows that the choice is kept until the
    // object is switched on.
    safe["active"] = false;
    Script({{{"action", "KHFsmChangeState"}, {"machine", "Drawer"}, {"StateName", "Open"}}}, {safe});
    Object("Drawer").SetActive(true);
    Frames(1);
    EXPECT_EQ(Machine("Drawer").ActiveStateName(), "Open");
}

TEST_F(ScriptedActionsTest, ScheduleTimeSendsItsEventAfterTheDelayAndCanBePaused) {
    Load({{{"name", "Clock"},
           {"components",
            {{{"type", "StateMachine"},
              {"name", "Logic"},
              {"start", "Wait"},
              {"events", {"Ring"}},
              {"states", {{"Wait", {{"on", {{"Ring", "Rang"}}}}}, {"Rang", json::object()}}}},
             {{"type", "ShceduleTime"}, {"eventName", "Ring"}}}}}});
    Frames(1);
    auto& timer = *Object("Clock").GetComponent<ShceduleTime>();
    // The document sets only the event name, so this is the component's default: 20 s, or 1200
    // frames.
    EXPECT_FLOAT_EQ(timer.delay, 20.0f);
    timer.StartShcedule();
    Frames(600); // 10 s
    timer.PauseShcedule();
    // Were the pause ignored, 1800 frames would have passed by now and the event would be long
    // sent.
    Frames(1200); // held
    EXPECT_EQ(Machine("Clock").ActiveStateName(), "Wait");
    timer.ResumeShcedule();
    // The count goes on from 600: 590 more make 1190, just short of 1200, and the next 15 reach
    // 1205.
    Frames(590);
    EXPECT_EQ(Machine("Clock").ActiveStateName(), "Wait");
    Frames(15);
    EXPECT_EQ(Machine("Clock").ActiveStateName(), "Rang");
}

TEST_F(ScriptedActionsTest, SupportComponentsHideTheirObjectAndPassAnimationEventsOn) {
    // Ghost switches itself off in its first frame. Bulb's component names the machine's object in
    // fsm and passes an event on to it at once, without waiting for a frame.
    Load({{{"name", "Ghost"}, {"components", {{{"type", "HideGameObjectScript"}}}}},
          MachineObject("Lamp",
                        {{"start", "Dark"},
                         {"events", {"Lit"}},
                         {"states", {{"Dark", {{"on", {{"Lit", "Bright"}}}}}, {"Bright", json::object()}}}}),
          {{"name", "Bulb"}, {"components", {{{"type", "KHMachineBroadcastEvent"}, {"fsm", "Lamp"}}}}}});
    Frames(1);
    EXPECT_FALSE(Object("Ghost").ActiveSelf());
    Object("Bulb").GetComponent<KHMachineBroadcastEvent>()->SendEvent("Lit");
    EXPECT_EQ(Machine("Lamp").ActiveStateName(), "Bright");
}

TEST_F(ScriptedActionsTest, TheMachineRegistrySwitchesOnlyRegisteredMachines) {
    Load({{{"name", "Registry"}, {"components", {{{"type", "KHFsmController"}}}}},
          MachineObject("A",
                        {{"start", "One"}, {"states", {{"One", json::object()}, {"Two", json::object()}}}}),
          MachineObject("B",
                        {{"start", "One"}, {"states", {{"One", json::object()}, {"Two", json::object()}}}})});
    Frames(1);
    KHFsmController* registry = KHFsmController::SP();
    ASSERT_NE(registry, nullptr);
    registry->AddFsm(&Machine("A"));
    // Adding a machine twice is reported as a problem but does no harm: the one removal below is
    // enough to take it out.
    registry->AddFsm(&Machine("A"));
    ASSERT_EQ(problems_.size(), 1u) << "registered twice";
    registry->ChangeFSMState(&Machine("A"), "Two");
    // B has a state Two as well, so it stays in One only because it was never registered.
    registry->ChangeFSMState(&Machine("B"), "Two");
    EXPECT_EQ(Machine("A").ActiveStateName(), "Two");
    EXPECT_EQ(Machine("B").ActiveStateName(), "One");
    registry->RemoveFsm(&Machine("A"));
    EXPECT_FALSE(registry->Has(&Machine("A")));
    // The registry is reached through a static accessor, which has to give null once its object is
    // destroyed, not a stale pointer.
    world_->Destroy(Object("Registry"));
    Frames(1);
    EXPECT_EQ(KHFsmController::SP(), nullptr);
}

} // namespace
