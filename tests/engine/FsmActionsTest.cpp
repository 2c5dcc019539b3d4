/*
 * Tests the built-in state machine actions by loading small JSON machines and watching where they
 * end up. Run wraps a list of actions in one state and wires each listed event to an empty state
 * of the same name, so the active state shows which event was sent. Frame then advances the world,
 * and the tests read state names, variables, object flags or the collected warnings. Actions that
 * need outside help, such as text, sprites, tweens and method calls, get a fake or a registered
 * type first. Installed hooks are global and are removed again at the end of their test.
 */
#include "FsmTestSupport.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmSpriteHook.h"
#include "engine/fsm/FsmTextHook.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/tween/Tweens.h"

#include <map>

namespace {

using engine::StateMachine;
using fsmtest::Lines;
using nlohmann::json;

class FsmActionsTest : public fsmtest::FsmTest {
protected:
    // One machine on "Obj": state "Run" holds the actions; each listed event leads to a state
    // of the same name, so the active state tells which event was sent.
    StateMachine& Run(json actions, std::vector<std::string> outcomes = {}, json variables = json::object(),
                      std::vector<json> extraObjects = {}) {
        json stateBodies = {{"Run", {{"actions", std::move(actions)}, {"on", json::object()}}}};
        for (const std::string& o : outcomes) {
            // The outcome name serves as both event and target state: "Done" becomes the
            // transition Done -> "Done". An event that is not listed here has no transition out of
            // "Run".
            stateBodies["Run"]["on"][o] = o;
            stateBodies[o] = json::object();
        }
        json doc = OneMachine(
            {{"start", "Run"}, {"events", outcomes}, {"variables", variables}, {"states", stateBodies}});
        // Extra objects follow "Obj" in the same document, so actions can refer to them by path.
        for (json& extra : extraObjects)
            doc["objects"].push_back(std::move(extra));
        const std::string error = Load(doc);
        // A load error is recorded as a failure here, and the throw below ends the test, because a
        // reference cannot stand for a missing machine.
        EXPECT_EQ(error, "");
        StateMachine* m = Find("Obj");
        if (!m) throw std::runtime_error("no machine: " + error);
        return *m;
    }
};

TEST_F(FsmActionsTest, WaitSecondsSendsItsEventAfterTheTimeAndItWinsOverFinished) {
    // Both events are wired, so ending in "Done" rather than "FINISHED" shows that the action's
    // own event took effect first.
    StateMachine& m =
        Run({{{"action", "WaitSeconds"}, {"time", 0.5}, {"finishEvent", "Done"}}}, {"Done", "FINISHED"});
    Frame(29); // entered in frame 1 and updated in it: 29 frames of time
    EXPECT_EQ(m.ActiveStateName(), "Run");
    // The checks stand at 29 and 31 frames, on either side of the half second, and leave the
    // boundary frame itself open.
    Frame(2);
    EXPECT_EQ(m.ActiveStateName(), "Done");
}

TEST_F(FsmActionsTest, WaitSecondsOfGameTimeStandsStillWhileTimeIsStopped) {
    // Without a finishEvent the end of the wait shows up as the plain FINISHED event.
    StateMachine& m = Run({{{"action", "WaitSeconds"}, {"time", 0.1}}}, {"FINISHED"});
    // Twenty frames are far more than the wait needs, since 8 frames at normal scale finish it
    // below. Staying in "Run" therefore shows that stopped time does not count.
    engine::Time::SetTimeScale(0);
    Frame(20);
    EXPECT_EQ(m.ActiveStateName(), "Run");
    engine::Time::SetTimeScale(1);
    Frame(8);
    EXPECT_EQ(m.ActiveStateName(), "FINISHED");
}

TEST_F(FsmActionsTest, NextFrameSendsOnTheFrameAfterEntry) {
    StateMachine& m = Run({{{"action", "NextFrame"}, {"sendEvent", "Tick"}}}, {"Tick"});
    // The first frame enters the state, so the event may not come before the second one.
    Frame();
    EXPECT_EQ(m.ActiveStateName(), "Run");
    Frame();
    EXPECT_EQ(m.ActiveStateName(), "Tick");
}

TEST_F(FsmActionsTest, SetActiveCanGiveTheObjectItsFlagBackOnExit) {
    // The lamp starts inactive and is switched on with resetOnExit. The second action names no
    // gameObject and so works on the owner "Obj", without a reset.
    StateMachine& m =
        Run({{{"action", "SetActive"}, {"gameObject", "Lamp"}, {"activate", true}, {"resetOnExit", true}},
             {{"action", "SetActive"}, {"activate", true}}},
            {"Leave"}, json::object(), {{{"name", "Lamp"}, {"active", false}}});
    Frame();
    engine::GameObject* lamp = world->FindByPath("Lamp");
    EXPECT_TRUE(lamp->ActiveSelf());
    // No frame runs between the event and the checks: leaving the state, including the reset, is
    // finished when SendEvent returns.
    m.SendEvent("Leave");
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_TRUE(m.gameObject().ActiveSelf()); // the owner, without reset
}

TEST_F(FsmActionsTest, SendWithADelayWaitsGameTimeWhileTheStateIsActive) {
    // The delay of 0.05 s is still running after 2 frames and over after 4.
    StateMachine& m = Run({{{"action", "Send"}, {"sendEvent", "Later"}, {"delay", 0.05}}}, {"Later"});
    Frame(2);
    EXPECT_EQ(m.ActiveStateName(), "Run");
    Frame(2);
    EXPECT_EQ(m.ActiveStateName(), "Later");
}

// One row of the table below: the actions to run, the variables they use, and the state that the
// last comparison should lead to.
struct ValueCase {
    const char* title;
    json actions;
    json variables;
    std::string expected; // the state reached
};

class FsmValueActionsTest : public FsmActionsTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(FsmValueActionsTest, SetsAndComparesValues) {
    // All four outcomes are wired for each case, so a wrong result lands in a visibly wrong state.
    // If no event is sent, the machine stays in "Run", which matches no expected value.
    StateMachine& m = Run(GetParam().actions, {"Yes", "No", "Less", "More"}, GetParam().variables);
    Frame();
    EXPECT_EQ(m.ActiveStateName(), GetParam().expected);
}

// Builds a comparison action whose three results lead to "Yes", "Less" and "More". The members of
// more are merged last, so they can add a parameter or replace one of these defaults.
json Compare(const char* action, json a, json b, json more = json::object()) {
    json c = {{"action", action}, {"a", std::move(a)}, {"b", std::move(b)},
              {"equal", "Yes"},   {"less", "Less"},    {"greater", "More"}};
    c.update(more);
    return c;
}

// A single action is wrapped in json::array because plain braces around one json value may be
// taken as a copy of it instead of a list. In the tolerance cases 1.0 and 1.05 differ by 0.05:
// within 0.1 they count as equal, and without a given tolerance the result is "Less". The last
// argument makes each title part of the test name, so titles have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FsmValueActionsTest,
    ::testing::Values(
        ValueCase{"IntEqualAfterSet",
                  {{{"action", "SetInt"}, {"variable", "$n"}, {"value", 7}}, Compare("CompareInt", "$n", 7)},
                  {{"n", "int"}},
                  "Yes"},
        ValueCase{"IntLess", json::array({Compare("CompareInt", 2, 3)}), json::object(), "Less"},
        ValueCase{"IntGreater", json::array({Compare("CompareInt", 4, 3)}), json::object(), "More"},
        ValueCase{"FloatWithinTolerance",
                  json::array({Compare("CompareFloat", 1.0, 1.05, {{"tolerance", 0.1}})}), json::object(),
                  "Yes"},
        ValueCase{"FloatOutsideTolerance", json::array({Compare("CompareFloat", 1.0, 1.05)}), json::object(),
                  "Less"},
        ValueCase{"FloatSetFromVariable",
                  {{{"action", "SetFloat"}, {"variable", "$f"}, {"value", "$g"}},
                   Compare("CompareFloat", "$f", 2.5)},
                  {{"f", "float"}, {"g", {{"type", "float"}, {"value", 2.5}}}},
                  "Yes"},
        ValueCase{"BoolSetThenChecked",
                  {{{"action", "SetBool"}, {"variable", "$b"}, {"value", true}},
                   {{"action", "CheckBool"}, {"value", "$b"}, {"isTrue", "Yes"}, {"isFalse", "No"}}},
                  {{"b", "bool"}},
                  "Yes"},
        ValueCase{"BoolFalse",
                  {{{"action", "CheckBool"}, {"value", false}, {"isTrue", "Yes"}, {"isFalse", "No"}}},
                  json::object(),
                  "No"},
        ValueCase{"StringSetThenCompared",
                  {{{"action", "SetString"}, {"variable", "$s"}, {"value", "open"}},
                   {{"action", "CompareString"},
                    {"value", "$s"},
                    {"compareTo", "open"},
                    {"equal", "Yes"},
                    {"notEqual", "No"}}},
                  {{"s", "string"}},
                  "Yes"},
        ValueCase{"StringIgnoringCase",
                  {{{"action", "CompareString"},
                    {"value", "OPEN"},
                    {"compareTo", "open"},
                    {"ignoreCase", true},
                    {"equal", "Yes"},
                    {"notEqual", "No"}}},
                  json::object(),
                  "Yes"},
        ValueCase{"StringDifferent",
                  {{{"action", "CompareString"},
                    {"value", "open"},
                    {"compareTo", "opened"},
                    {"equal", "Yes"},
                    {"notEqual", "No"}}},
                  json::object(),
                  "No"}),
    [](const ::testing::TestParamInfo<ValueCase>& p) { return std::string(p.param.title); });

TEST_F(FsmActionsTest, EveryFrameComparisonKeepsWatchingItsVariable) {
    // The null replaces the default "less" event, so nothing is sent while n is below 3. With
    // everyFrame the comparison goes on after entry, and can notice the change made further down.
    StateMachine& m =
        Run(json::array({Compare("CompareInt", "$n", 3, {{"everyFrame", true}, {"less", nullptr}})}),
            {"Yes", "More"}, {{"n", "int"}});
    Frame(3);
    EXPECT_EQ(m.ActiveStateName(), "Run");
    // The value is given as std::int32_t, the integer type the variable holds, rather than left to
    // conversion.
    m.FindVariable("n")->Set(std::int32_t{3});
    Frame();
    EXPECT_EQ(m.ActiveStateName(), "Yes");
}

TEST_F(FsmActionsTest, PickRandomIntStaysWithinItsBounds) {
    // A fixed seed makes the 40 draws the same on each run, so the check that all values turn up
    // cannot fail by chance.
    engine::Random::Seed(7);
    std::map<int, int> seen;
    for (int i = 0; i < 40; ++i) {
        // The first action leaves inclusiveMax out and can reach its maximum, giving 1 to 3. The
        // second turns it off, so the range from 5 to 6 leaves 5 as the only result.
        StateMachine& m = Run({{{"action", "PickRandomInt"}, {"min", 1}, {"max", 3}, {"storeResult", "$r"}},
                               {{"action", "PickRandomInt"},
                                {"min", 5},
                                {"max", 6},
                                {"inclusiveMax", false},
                                {"storeResult", "$s"}}},
                              {}, {{"r", "int"}, {"s", "int"}});
        Frame();
        ++seen[m.FindVariable("r")->Value().AsInt()];
        EXPECT_EQ(m.FindVariable("s")->Value().AsInt(), 5);
        // Each round loads a new "Obj". The old one is removed first, so that Find in the next
        // round cannot meet two objects of that name.
        world->Destroy(m.gameObject());
        Frame();
    }
    // Three distinct keys with 1 as the smallest and 3 as the largest can only be 1, 2 and 3, as
    // the map is ordered by key.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 3);
}

// A component with a method that Invoke can call. It adds up its arguments, so the total shows
// both that the calls arrived and what they carried.
class Bell : public engine::Component {
public:
    int rings = 0;
    void Ring(std::int32_t times) { rings += times; }
};

TEST_F(FsmActionsTest, InvokeCallsAMethodByNameWithItsArgumentAndWarnsWhenNothingHasIt) {
    // The type has to be registered before the load, because the document names "TestBell" as a
    // component and the actions look up "Ring" by name.
    engine::TypeBuilder<Bell>("TestBell").Method("Ring", &Bell::Ring);
    json bell = {{"name", "Bell"}, {"components", {{{"type", "TestBell"}}}}};
    // The three calls cover a search over the whole object with an argument from a variable, a
    // call on a named component with a literal, and a call on the owner, which has no such method.
    StateMachine& m =
        Run({{{"action", "Invoke"}, {"gameObject", "Bell"}, {"method", "Ring"}, {"argument", "$times"}},
             {{"action", "Invoke"},
              {"gameObject", "Bell"},
              {"component", "TestBell"},
              {"method", "Ring"},
              {"argument", 10}},
             {{"action", "Invoke"}, {"method", "Ring"}}},
            {}, {{"times", {{"type", "int"}, {"value", 2}}}}, {bell});
    Frame();
    // 2 from the variable $times plus 10 from the literal. The failed third call adds nothing and
    // leaves one warning.
    EXPECT_EQ(world->FindByPath("Bell")->GetComponent<Bell>()->rings, 12);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "test.json: object 'Obj': machine 'FSM': state 'Run': action 'Invoke': nothing on 'Obj' has a "
              "method 'Ring'");
    (void)m;
}

TEST_F(FsmActionsTest, TweenActionsPlayAndKillTweensById) {
    engine::Tweens tweens;
    tweens.Install(*world);
    engine::GameObject& panel = world->CreateGameObject("Panel");
    engine::TweenOptions options;
    options.id = "panel";
    tweens.MoveX(panel.transform(), 5, 1, options);
    // Pausing the tween first makes the later count of one playing tween the work of PlayTween.
    // The tween "other" is there to show that the actions touch only their own id.
    tweens.Pause(engine::TweenFilter::WithId("panel"));
    options.id = "other";
    tweens.MoveY(panel.transform(), 5, 1, options);
    // Built by hand instead of through Run, because the target state "Killing" needs an action of
    // its own and Run makes its target states empty.
    ASSERT_EQ(
        Load(OneMachine(
            {{"start", "Play"},
             {"events", {"Kill"}},
             {"states",
              {{"Play",
                {{"actions", {{{"action", "PlayTween"}, {"id", "panel"}}}}, {"on", {{"Kill", "Killing"}}}}},
               {"Killing", {{"actions", {{{"action", "KillTween"}, {"id", "panel"}}}}}}}}})),
        "");
    Frame();
    EXPECT_EQ(tweens.PlayingCount(engine::TweenFilter::WithId("panel")), 1);
    // The kill is checked without another frame, so entering "Killing" runs its action within
    // SendEvent.
    Find("Obj")->SendEvent("Kill");
    EXPECT_EQ(tweens.Count(engine::TweenFilter::WithId("panel")), 0);
    EXPECT_EQ(tweens.Count(engine::TweenFilter::WithId("other")), 1);
}

TEST_F(FsmActionsTest, LogWritesAtTheChosenLevel) {
    // Only the first message asks for the warning level. The second leaves the level out and must
    // not appear among the warnings.
    Run({{{"action", "Log"}, {"text", "loud"}, {"level", "warning"}},
         {{"action", "Log"}, {"text", "quiet"}}});
    Frame();
    EXPECT_EQ(warnings, (Lines{"loud"}));
}

// Stands in for the text display. An object counts as showing text only if a test has put it into
// texts; for others both methods return false, which the action reports as a warning.
class FakeText : public engine::FsmTextHook {
public:
    std::map<const engine::GameObject*, std::string> texts;
    bool GetText(const engine::GameObject& object, std::string& out) override {
        auto it = texts.find(&object);
        if (it == texts.end()) return false;
        out = it->second;
        return true;
    }
    bool SetText(engine::GameObject& object, const std::string& text) override {
        // Checked before the assignment, because operator[] would add the object and make it look
        // as if it showed text.
        if (!texts.count(&object)) return false;
        texts[&object] = text;
        return true;
    }
};

TEST_F(FsmActionsTest, TextActionsGoThroughTheInstalledHook) {
    auto hook = std::make_unique<FakeText>();
    // Ownership moves into Install, so this plain pointer is how the test still reaches the fake.
    // It must not be used after the hook is replaced.
    FakeText* text = hook.get();
    engine::FsmTextHook::Install(std::move(hook));
    json label = {{"name", "Label"}};
    // GetText comes before SetText, so $before has to hold the old text although the same state
    // overwrites it. The third action has no gameObject and aims at the owner, which shows no
    // text.
    StateMachine& m =
        Run({{{"action", "GetText"}, {"gameObject", "Label"}, {"storeText", "$before"}},
             {{"action", "SetText"}, {"gameObject", "Label"}, {"text", "$greeting"}},
             {{"action", "SetText"}, {"text", "no text here"}, {"everyFrame", true}}},
            {}, {{"before", "string"}, {"greeting", {{"type", "string"}, {"value", "hello"}}}}, {label});
    engine::GameObject* labelObject = world->FindByPath("Label");
    // The label gets its text after the load, when the object exists, but before the first frame
    // enters the state and reads it.
    text->texts[labelObject] = "old";
    // Several frames are needed so that the everyFrame action fails repeatedly and could repeat
    // its warning.
    Frame(3);
    EXPECT_EQ(m.FindVariable("before")->Value().AsString(), "old");
    EXPECT_EQ(text->texts[labelObject], "hello");
    // The owner shows no text: one warning, not one a frame.
    EXPECT_EQ(
        warnings,
        (Lines{
            "test.json: object 'Obj': machine 'FSM': state 'Run': action 'SetText': 'Obj' shows no text"}));
    // The hook is global, so it is taken out here; otherwise later tests would still find this
    // fake installed.
    engine::FsmTextHook::Install(nullptr);
}

// Accepts each sprite and records the call as "object=sprite", with "none" for an empty reference.
class FakeSprite : public engine::FsmSpriteHook {
public:
    std::vector<std::string> calls;
    bool SetSprite(engine::GameObject& object, const engine::Ref<engine::Object>& sprite) override {
        calls.push_back(object.Name() + "=" + (sprite ? sprite->Name() : std::string("none")));
        return true;
    }
};

TEST_F(FsmActionsTest, SetSpriteGoesThroughTheInstalledHookAndWarnsWithoutOne) {
    // This first half relies on no sprite hook being installed, which is why tests that install
    // one remove it at their end.
    Run({{{"action", "SetSprite"}, {"sprite", nullptr}}});
    Frame();
    EXPECT_EQ(warnings,
              (Lines{"test.json: object 'Obj': machine 'FSM': state 'Run': action 'SetSprite': 'Obj' "
                     "shows no sprite"}));
    // Clears away the first machine, so that the second Run finds its own "Obj" and the old action
    // cannot add calls.
    world->Destroy(*world->FindByPath("Obj"));
    Frame();

    auto hook = std::make_unique<FakeSprite>();
    FakeSprite* sprite = hook.get();
    engine::FsmSpriteHook::Install(std::move(hook));
    Run({{{"action", "SetSprite"}, {"sprite", nullptr}}});
    Frame();
    // A null sprite is a valid value: it reaches the hook as an empty reference, and exactly one
    // call is made.
    EXPECT_EQ(sprite->calls, (Lines{"Obj=none"}));
    engine::FsmSpriteHook::Install(nullptr);
}

} // namespace
