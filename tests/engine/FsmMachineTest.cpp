/*
 * Runs small state machines and compares what their actions journal, the states they trace and the
 * warnings they log with the expected order. A typical test adds states and probes, calls Frame()
 * to start the machine, then sends events and reads the journal. Take() empties the journal as it
 * reads it, so an expected list covers just the hooks since the previous Take(), and a bare Take()
 * discards the setup lines. Transitions asked for between frames are checked without another
 * Frame(), because they happen inside the call that causes them.
 */
#include "FsmTestSupport.h"

#include "engine/fsm/FsmEventTarget.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::FsmState;
using engine::StateMachine;
using fsmtest::Lines;
using fsmtest::Probe;

class FsmMachineTest : public fsmtest::FsmTest {};

TEST_F(FsmMachineTest, StartPreparesEveryActionThenEntersTheStartStateAndTracesIt) {
    StateMachine& m = Machine();
    m.SetName("Door");
    AddProbe(m.AddState("Idle"), "idle", false);
    AddProbe(m.AddState("Open"), "open");
    m.SetStartState("Open");
    EXPECT_FALSE(m.Initialised());
    // The first frame starts the machine. Init runs for both actions in the order of their states,
    // though Idle is never entered; no Update follows, as the probe in Open finishes in its enter
    // hook.
    Frame();
    EXPECT_TRUE(m.Initialised());
    EXPECT_EQ(m.ActiveStateName(), "Open");
    EXPECT_EQ(Take(), (Lines{"idle.Init", "open.Init", "open.Enter"}));
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["object"], "Obj");
    EXPECT_EQ(states[0]["machine"], "Door");
    // No state came before and no event led here, so both fields are null rather than empty
    // strings.
    EXPECT_TRUE(states[0]["from"].is_null());
    EXPECT_EQ(states[0]["to"], "Open");
    EXPECT_TRUE(states[0]["event"].is_null());
}

TEST_F(FsmMachineTest, StateFinishesOnlyWhenAllItsActionsHaveFinished) {
    StateMachine& m = Machine();
    FsmState& a = m.AddState("A");
    AddProbe(a, "quick");
    // Does not finish on its own, so it alone holds A open until the test calls Finish().
    Probe& slow = AddProbe(a, "slow", false);
    a.On("FINISHED", "B");
    AddProbe(m.AddState("B"), "b", false);
    Frame(2);
    EXPECT_EQ(m.ActiveStateName(), "A");
    Take();
    Frame();
    // A finished action is no longer updated; the running one is.
    EXPECT_EQ(Take(), (Lines{"slow.Update"}));
    // This ends the last running action, so A finishes and the move to B is complete when the call
    // returns, with no frame in between.
    slow.Finish();
    EXPECT_EQ(m.ActiveStateName(), "B");
    // Finishing in enter does not skip the exit hook.
    EXPECT_EQ(Take(), (Lines{"quick.Exit", "slow.Exit", "b.Enter"}));
    EXPECT_EQ(states.back()["event"], "FINISHED");
    EXPECT_EQ(states.back()["from"], "A");
}

TEST_F(FsmMachineTest, StateTransitionWinsOverGlobalOneAndGlobalOnesApplyEverywhere) {
    StateMachine& m = Machine();
    m.AddEvent("Go");
    m.AddEvent("Reset");
    m.AddState("A").On("Go", "B");
    m.AddState("B");
    m.AddState("C");
    m.AddGlobalTransition("Go", "C");
    m.AddGlobalTransition("Reset", "A");
    Frame();
    // Both A's own transition and the global one match "Go". Ending in B shows that A's own is
    // looked at first; B has none, so the second "Go" falls through to the global one and ends in
    // C.
    m.SendEvent("Go");
    EXPECT_EQ(m.ActiveStateName(), "B");
    m.SendEvent("Go");
    EXPECT_EQ(m.ActiveStateName(), "C");
    m.SendEvent("Reset");
    EXPECT_EQ(m.ActiveStateName(), "A");
    m.SendEvent("Nobody listens");
    EXPECT_EQ(m.ActiveStateName(), "A");
}

TEST_F(FsmMachineTest, ConsumingActionKeepsTheMachineFromTakingTheTransition) {
    StateMachine& m = Machine();
    FsmState& a = m.AddState("A");
    Probe& eater = AddProbe(a, "eater");
    eater.consume.Set("Eat");
    AddProbe(a, "after");
    // Both events lead to B, so staying in A after "Eat" can only come from the first probe
    // consuming it.
    a.On("Eat", "B").On("Pass", "B");
    m.AddState("B");
    Frame();
    Take();
    m.SendEvent("Eat");
    EXPECT_EQ(m.ActiveStateName(), "A");
    // The first action consumed it: the second never saw it.
    EXPECT_EQ(Take(), (Lines{"eater.Event:Eat"}));
    m.SendEvent("Pass");
    EXPECT_EQ(m.ActiveStateName(), "B");
}

// Sends an event from its enter hook, then finishes.
class SendOnEnter : public engine::FsmAction {
public:
    std::string event;
    void OnEnter() override {
        // The journal line comes after the send, so "sent Go" ahead of "later.Event:Go" shows that
        // the send returned before the event was delivered.
        SendEvent(event);
        fsmtest::Journal().push_back("sent " + event);
        Finish();
    }
};

TEST_F(FsmMachineTest, EventsSentWhileEnteringWaitForTheEntryAndBeatTheStatesFinish) {
    StateMachine& m = Machine();
    FsmState& a = m.AddState("A");
    a.Add<SendOnEnter>().event = "Go";
    AddProbe(a, "later");
    // The two events lead to different states, so the final state tells which was handled first.
    a.On("Go", "B").On("FINISHED", "C");
    AddProbe(m.AddState("B"), "b", false);
    AddProbe(m.AddState("C"), "c", false);
    // One frame does it all: the actions are prepared, A is entered in full, the waiting "Go"
    // moves on to B, and B's unfinished probe gets its first update.
    Frame();
    EXPECT_EQ(m.ActiveStateName(), "B");
    const Lines journal = Take();
    // The second action entered before the event was handled, and FINISHED of A was dropped.
    EXPECT_EQ(journal, (Lines{"later.Init", "b.Init", "c.Init", "sent Go", "later.Enter", "later.Event:Go",
                              "later.Exit", "b.Enter", "b.Update"}));
}

TEST_F(FsmMachineTest, LoopOfStatesThatFinishAtOnceStopsWithAWarning) {
    StateMachine& m = Machine();
    // Neither state has an action, so each finishes as soon as it is entered. Without a limit on
    // changes, A and B would hand over to each other forever and Frame() would not return.
    m.AddState("A").On("FINISHED", "B");
    m.AddState("B").On("FINISHED", "A");
    Frame();
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("changed state 100 times"), std::string::npos) << warnings.back();
    // The machine is still usable afterwards.
    EXPECT_FALSE(m.ActiveStateName().empty());
}

TEST_F(FsmMachineTest, RestartOnEnableLeavesTheStateWhenSwitchedOffAndStartsOverWhenOn) {
    StateMachine& m = Machine();
    m.AddEvent("Next");
    FsmState& a = m.AddState("A");
    AddProbe(a, "a");
    a.On("Next", "B");
    AddProbe(m.AddState("B"), "b");
    Frame();
    m.SendEvent("Next");
    Take();
    // The restart setting is left at its default here. Switching off runs the exit hook of B at
    // once, even though its action had already finished.
    m.gameObject().SetActive(false);
    EXPECT_EQ(Take(), (Lines{"b.Exit"}));
    EXPECT_EQ(m.ActiveState(), nullptr);
    // Switching on enters the start state without waiting for a frame. No "a.Init" appears,
    // because actions are prepared once and not on every restart.
    m.gameObject().SetActive(true);
    EXPECT_EQ(m.ActiveStateName(), "A");
    EXPECT_EQ(Take(), (Lines{"a.Enter"}));
}

TEST_F(FsmMachineTest, WithoutRestartOnEnableTheMachineGoesOnInItsState) {
    StateMachine& m = Machine();
    m.SetRestartOnEnable(false);
    m.AddEvent("Next");
    FsmState& a = m.AddState("A");
    AddProbe(a, "a");
    a.On("Next", "B");
    AddProbe(m.AddState("B"), "b", false);
    Frame();
    m.SendEvent("Next");
    Take();
    m.gameObject().SetActive(false);
    // A frame while the object is off must add nothing: the single "b.Update" below belongs to the
    // frame after it is on again. There is no Exit or Enter either, as B was never left.
    Frame();
    m.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(m.ActiveStateName(), "B");
    EXPECT_EQ(Take(), (Lines{"b.Update"}));
}

TEST_F(FsmMachineTest, DestroyingTheObjectLeavesTheActiveState) {
    StateMachine& m = Machine();
    // With restart off, merely disabling the object would not leave the state, so the exit seen
    // below comes from the destruction.
    m.SetRestartOnEnable(false);
    AddProbe(m.AddState("A"), "a", false);
    Frame();
    Take();
    // Destruction is deferred: the object still gets its update in the next frame and leaves its
    // state after that.
    world->Destroy(m.gameObject());
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "a.Exit"}));
    EXPECT_TRUE(StateMachine::Live().empty());
}

TEST_F(FsmMachineTest, SetStateBeforeStartChoosesTheStartStateAndUnknownStatesWarn) {
    StateMachine& m = Machine();
    AddProbe(m.AddState("A"), "a");
    AddProbe(m.AddState("B"), "b");
    // The machine has not started, so this only picks where it will start. The failed call after
    // it leaves that choice alone, and the single trace entry shows that A was never entered on
    // the way.
    EXPECT_TRUE(m.SetState("B"));
    EXPECT_FALSE(m.SetState("Nowhere"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no state 'Nowhere'"), std::string::npos);
    Frame();
    EXPECT_EQ(m.ActiveStateName(), "B");
    EXPECT_EQ(states.size(), 1u);
}

// Switches another machine from its enter hook, and sends to it.
class Poke : public engine::FsmAction {
public:
    engine::FsmEventTarget target;
    void OnEnter() override {
        SendEvent(target, "Ping");
        Finish();
    }
};

TEST_F(FsmMachineTest, EventTargetsReachAMachineByNameOnAnotherObjectOrEveryMachine) {
    StateMachine& sender = Machine("Sender");
    StateMachine& first = Machine("Receiver");
    // Both receivers sit on one object, so only their machine names tell them apart.
    auto* second = first.gameObject().AddComponent<StateMachine>();
    first.SetName("First");
    second->SetName("Second");
    for (StateMachine* m : {&first, second}) {
        m->AddEvent("Ping");
        m->AddState("Wait").On("Ping", "Pinged");
        m->AddState("Pinged");
    }
    Poke& poke = sender.AddState("Poke").Add<Poke>();
    poke.target =
        engine::FsmEventTarget::ToObject(engine::Ref<engine::GameObject>(&first.gameObject()), "Second");
    // All three machines start within this call, and the "Ping" sent during it still arrives. It
    // reaches the named machine and not its sibling on the same object.
    Frame();
    EXPECT_EQ(first.ActiveStateName(), "Wait");
    EXPECT_EQ(second->ActiveStateName(), "Pinged");

    // Puts Second back so that the broadcast has a visible effect on it.
    second->SetState("Wait");
    // The count is of machines reached, not of transitions taken: Sender is included although it
    // has none for "Ping".
    EXPECT_EQ(StateMachine::Broadcast("Ping"), 3);
    EXPECT_EQ(first.ActiveStateName(), "Pinged");
    EXPECT_EQ(second->ActiveStateName(), "Pinged");
    EXPECT_EQ(StateMachine::Find(first.gameObject(), "Second"), second);
    // Without a name the lookup gives the machine added to the object first.
    EXPECT_EQ(StateMachine::Find(first.gameObject()), &first);
    EXPECT_EQ(StateMachine::Find(first.gameObject(), "Third"), nullptr);
}

// Notes the events it hears; on "Ping" it runs `onPing` once.
class Hear : public engine::FsmAction {
public:
    std::string name;
    std::function<void()> onPing;
    bool OnEvent(std::string_view event) override {
        fsmtest::Journal().push_back(name + ":" + std::string(event));
        // The exchange empties `onPing` before the call, so a "Ping" arriving during the call or
        // later cannot run it again.
        if (event == "Ping" && onPing) std::exchange(onPing, nullptr)();
        return false;
    }
};

TEST_F(FsmMachineTest, ABroadcastReachesTheMachinesInWakingOrderAndNoneFreedOrBornDuringIt) {
    std::vector<StateMachine*> machines;
    for (const char* name : {"A", "B", "C", "D"}) {
        StateMachine& m = Machine(name);
        m.AddState("Wait").Add<Hear>().name = name;
        machines.push_back(&m);
    }
    Frame();
    // The reference cast throws if the action is not a Hear, so a wrong setup fails here instead
    // of misbehaving later.
    Hear& first = dynamic_cast<Hear&>(*machines[0]->States()[0]->Actions()[0]);
    // Runs inside A's event hook, in the middle of the broadcast, while B, C and D are still
    // waiting for their turn.
    first.onPing = [&] {
        // C is freed on the spot (not through the destroy pass), and a new machine wakes.
        auto freed = machines[2]->gameObject().RemoveComponent(*machines[2]);
        freed.reset();
        Machine("E").AddState("Wait").Add<Hear>().name = "E";
    };
    // Four machines were live at the start; C is gone before its turn and E came too late to
    // count, which leaves three.
    EXPECT_EQ(StateMachine::Broadcast("Ping"), 3);
    EXPECT_EQ(Take(), (Lines{"A:Ping", "B:Ping", "D:Ping"}));
    Frame();
    EXPECT_EQ(StateMachine::Live().size(), 4u);
    // E now belongs to the live machines and comes last, having woken last. `onPing` is spent, so
    // nothing is freed or created this time.
    EXPECT_EQ(StateMachine::Broadcast("Ping"), 4);
    EXPECT_EQ(Take(), (Lines{"A:Ping", "B:Ping", "D:Ping", "E:Ping"}));
}

TEST_F(FsmMachineTest, ParametersReadAndWriteTheVariablesTheyAreBoundTo) {
    StateMachine& m = Machine();
    auto shared = [&m](const std::string& name) { return m.FindVariableShared(name); };
    m.AddVariable("label", engine::FsmVarType::String, std::string("bound"));
    Probe& p = AddProbe(m.AddState("A"), "unused");
    p.label.Bind(shared("label"));
    EXPECT_EQ(p.label.Value(), "bound");
    // Setting a bound parameter writes through to the machine's variable instead of breaking the
    // binding.
    p.label.Set("written");
    EXPECT_EQ(m.FindVariable("label")->Value().AsString(), "written");
    // A variable keeps its type.
    EXPECT_FALSE(m.FindVariable("label")->Set(std::int32_t{3}));
    EXPECT_EQ(m.FindVariable("label")->Value().AsString(), "written");

    // A parameter set to none can still be read and gives the zero value of its type.
    engine::FsmInt unset = engine::FsmInt::None();
    EXPECT_TRUE(unset.IsNone());
    EXPECT_EQ(unset.Value(), 0);
}

TEST_F(FsmMachineTest, GlobalsAreSharedByNameAndKeepTheirType) {
    auto stage = engine::FsmGlobals::Declare("KHGlobalCurStage", engine::FsmVarType::Int, std::int32_t{1});
    ASSERT_TRUE(stage);
    // Declaring the name again with the same type hands back the same variable; another type gives
    // null instead of converting or replacing it.
    EXPECT_EQ(engine::FsmGlobals::Declare("KHGlobalCurStage", engine::FsmVarType::Int), stage);
    EXPECT_EQ(engine::FsmGlobals::Declare("KHGlobalCurStage", engine::FsmVarType::Float), nullptr);
    EXPECT_EQ(engine::FsmGlobals::Find("KHGlobalCurStage", engine::FsmVarType::Int), stage);
    EXPECT_EQ(engine::FsmGlobals::Find("KHGlobalCurStage", engine::FsmVarType::Bool), nullptr);
    EXPECT_EQ(engine::FsmGlobals::Find("Missing"), nullptr);

    StateMachine& m = Machine();
    Probe& p = AddProbe(m.AddState("A"), "p");
    stage->Set(std::int32_t{3});
    // The machine declares no such variable, so the action's lookup by name goes on to the globals
    // and sees the value just set through `stage`.
    EXPECT_EQ(p.FindVariable("KHGlobalCurStage")->Value().AsInt(), 3);
}

} // namespace
