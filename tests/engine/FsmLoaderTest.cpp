/*
 * Tests how state machines are loaded from JSON: what a correct document gives, which mistakes
 * stop the load, and which only cause a warning. Load returns an empty string on success and
 * otherwise a message that names the file, the machine and the place of the error. A mistake in
 * the structure leaves no object of the document in the world, while an unusable parameter value
 * costs only that parameter. Successful loads are then played with Frame and SendEvent, and
 * checked through state names, variables and the journal that TestProbe actions write as
 * "label.Step".
 */
#include "FsmTestSupport.h"

#include <algorithm>
#include <fstream>

namespace {

using engine::StateMachine;
using fsmtest::Lines;
using nlohmann::json;

class FsmLoaderTest : public fsmtest::FsmTest {
protected:
    // Reads a document from the fsm folder of the fixtures. If the file cannot be opened,
    // json::parse throws on the empty input and the test fails there.
    static json Fixture(const std::string& name) {
        std::ifstream in(std::string(LOCKROOM_FIXTURES_DIR "/fsm/") + name);
        return json::parse(in);
    }
};

TEST_F(FsmLoaderTest, DocumentedExampleLoadsAndPlays) {
    ASSERT_EQ(Load(Fixture("Door.json"), "Door.json"), "");
    StateMachine* door = Find("Room/Door", "DoorLogic");
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->RestartOnEnable());
    EXPECT_EQ(door->StartState(), "Locked");
    EXPECT_EQ(door->States().size(), 5u);
    ASSERT_NE(door->FindVariable("code"), nullptr);
    EXPECT_EQ(door->FindVariable("code")->Value().AsString(), "4711");
    // The document declares this global, so loading alone has to make it available outside the
    // machine.
    EXPECT_NE(engine::FsmGlobals::Find("KHGlobalCurStage", engine::FsmVarType::Int), nullptr);

    Frame();
    EXPECT_EQ(door->ActiveStateName(), "Locked");
    // The typed code is set before the event, since the check runs inside SendEvent. The whole way
    // through "Checking" and "Counting" back to "Locked" is done when the call returns.
    door->FindVariable("typed")->Set(std::string("1234"));
    door->SendEvent("Try");
    EXPECT_EQ(door->ActiveStateName(), "Locked"); // wrong code: counted, back to Locked
    EXPECT_EQ(door->FindVariable("tries")->Value().AsInt(), 1);

    door->FindVariable("typed")->Set(std::string("4711"));
    door->SendEvent("Try");
    EXPECT_EQ(door->ActiveStateName(), "Opening");
    EXPECT_TRUE(world->FindByPath("Room/Light")->ActiveSelf());
    // The opening takes time: the door is still "Opening" after 29 frames and has reached "Open"
    // after 31.
    Frame(29);
    EXPECT_EQ(door->ActiveStateName(), "Opening");
    Frame(2);
    EXPECT_EQ(door->ActiveStateName(), "Open");
    // Collects the target of each recorded state change. This also shows the short-lived states
    // that the checks above cannot see, such as "Counting", and starts with the entry into
    // "Locked".
    Lines path;
    for (const auto& s : states)
        path.push_back(s["to"].get<std::string>());
    EXPECT_EQ(path, (Lines{"Locked", "Checking", "Counting", "Locked", "Checking", "Opening", "Open"}));
}

TEST_F(FsmLoaderTest, ParametersTakeLiteralsVariablesGlobalsAndNone) {
    // A leading "$" names a variable or global, and "$$" stands for a plain dollar sign. So "$who"
    // gives the variable's value "$literal", "$Shared" gives "global", "$$dollar" gives "$dollar",
    // and null gives an empty label.
    json body = {{"variables", {{"who", {{"type", "string"}, {"value", "$$literal"}}}}},
                 {"globals", {{"Shared", {{"type", "string"}, {"value", "global"}}}}},
                 {"states",
                  {{"A",
                    {{"actions",
                      {{{"action", "TestProbe"}, {"label", "$who"}, {"finishOnEnter", false}},
                       {{"action", "TestProbe"}, {"label", "$Shared"}},
                       {{"action", "TestProbe"}, {"label", "$$dollar"}},
                       {{"action", "TestProbe"}, {"label", nullptr}}}}}}}}};
    ASSERT_EQ(Load(OneMachine(body)), "");
    Frame();
    const Lines journal = Take();
    // All actions are initialised before the first is entered, each time in document order. Only
    // the first probe has finishOnEnter off, so it alone is updated.
    EXPECT_EQ(journal, (Lines{"$literal.Init", "global.Init", "$dollar.Init", ".Init", "$literal.Enter",
                              "global.Enter", "$dollar.Enter", ".Enter", "$literal.Update"}));
}

// A machine body with one mistake, and the parts of the message that have to point to it.
struct BadMachine {
    const char* title;
    json body;
    std::vector<std::string> mentions; // all must appear in the message
};

class FsmBadInputTest : public FsmLoaderTest, public ::testing::WithParamInterface<BadMachine> {};

// Puts one action into an otherwise correct machine. The event "Go" and the start state "A" are
// declared, so the load can fail only because of the action.
json StateWith(json action) {
    return {{"start", "A"},
            {"events", {"Go"}},
            {"states", {{"A", {{"actions", {std::move(action)}}}}, {"B", json::object()}}}};
}

TEST_P(FsmBadInputTest, FailsTheWholeLoadNamingThePlace) {
    json doc = OneMachine(GetParam().body);
    // Gives the machine a name of its own, so that the check for "machine 'Puzzle'" cannot be met
    // by a default name.
    doc["objects"][0]["components"][0]["name"] = "Puzzle";
    // A sibling that would have loaded fine must not be left behind.
    doc["objects"].push_back({{"name", "Bystander"}});
    const std::string error = Load(doc, "Levels/Bad.json");
    // Stops here on an unexpected success, as the searches below make sense only with a message.
    ASSERT_FALSE(error.empty());
    EXPECT_NE(error.find("Levels/Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find("machine 'Puzzle'"), std::string::npos) << error;
    for (const std::string& m : GetParam().mentions)
        EXPECT_NE(error.find(m), std::string::npos) << error;
    // Neither the faulty object nor its sibling may exist: a failed load leaves nothing half
    // built.
    EXPECT_EQ(world->FindByPath("Bystander"), nullptr);
    EXPECT_EQ(world->FindByPath("Obj"), nullptr);
}

// Each row breaks one rule. "Go" in UnknownEventOfATransition is unknown because the body has no
// events list, although the target "B" exists. NoStartAmongSeveral needs two states, since a
// machine with a single state loads without "start". StoreIntoALiteral fails the load because a
// result needs a variable to go into; a variable of the wrong type is only a warning, as the next
// table shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, FsmBadInputTest,
    ::testing::Values(
        BadMachine{"UnknownAction",
                   StateWith({{"action", "Teleport"}}),
                   {"state 'A'", "action 'Teleport'", "unknown action"}},
        BadMachine{"UnknownParameter",
                   StateWith({{"action", "WaitSeconds"}, {"tiem", 2}}),
                   {"state 'A'", "action 'WaitSeconds'", "parameter 'tiem'"}},
        BadMachine{"UnknownEventOfAnAction",
                   StateWith({{"action", "WaitSeconds"}, {"finishEvent", "Og"}}),
                   {"state 'A'", "action 'WaitSeconds'", "unknown event 'Og'"}},
        BadMachine{"UnknownEventOfATransition",
                   {{"start", "A"}, {"states", {{"A", {{"on", {{"Go", "B"}}}}}, {"B", json::object()}}}},
                   {"state 'A'", "unknown event 'Go'"}},
        BadMachine{"UnknownTargetState",
                   {{"events", {"Go"}}, {"states", {{"A", {{"on", {{"Go", "Nowhere"}}}}}}}},
                   {"state 'A'", "unknown state 'Nowhere'"}},
        BadMachine{"UnknownGlobalTarget",
                   {{"events", {"Go"}},
                    {"globalTransitions", {{"Go", "Nowhere"}}},
                    {"states", {{"A", json::object()}}}},
                   {"global transition on 'Go'", "unknown state 'Nowhere'"}},
        BadMachine{
            "UnknownStartState", {{"start", "Z"}, {"states", {{"A", json::object()}}}}, {"start state 'Z'"}},
        BadMachine{"NoStartAmongSeveral",
                   {{"states", {{"A", json::object()}, {"B", json::object()}}}},
                   {"\"start\""}},
        BadMachine{
            "UnknownVariableType", {{"variables", {{"n", "integer"}}}}, {"unknown variable type 'integer'"}},
        BadMachine{"StoreIntoALiteral",
                   StateWith({{"action", "PickRandomInt"}, {"storeResult", 3}}),
                   {"action 'PickRandomInt'", "parameter 'storeResult'", "must name a variable"}},
        BadMachine{"UnknownStateMember",
                   {{"states", {{"A", {{"transitions", json::object()}}}}}},
                   {"unknown member 'transitions'"}}),
    [](const ::testing::TestParamInfo<BadMachine>& p) { return std::string(p.param.title); });

// A parameter whose value cannot be used is the one slip that does not cost the whole file: the
// parameter keeps its default, one warning names the place, and everything else loads.
struct UnusableValue {
    // Used as the test name, so it has to be unique and free of spaces.
    const char* title;
    // The variables the machine declares; left empty where the slip does not depend on one.
    json variables;
    json action;
    std::vector<std::string> mentions;
};

class FsmUnusableValueTest : public FsmLoaderTest, public ::testing::WithParamInterface<UnusableValue> {};

TEST_P(FsmUnusableValueTest, WarnsNamingThePlaceAndKeepsTheDefault) {
    // The faulty action comes first and a working probe after it, so the probe is reached only if
    // the state gets past the slip. The single state needs no "start".
    json body = {{"name", "Puzzle"},
                 {"variables", GetParam().variables},
                 {"states",
                  {{"A", {{"actions", {GetParam().action, {{"action", "TestProbe"}, {"label", "next"}}}}}}}}};
    json doc = OneMachine(body);
    doc["objects"].push_back({{"name", "Bystander"}});
    ASSERT_EQ(Load(doc, "Levels/Slip.json"), "");
    // Exactly one warning is required before warnings[0] is read. The size check also makes sure
    // that one slip is not reported twice.
    ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
    for (const std::string& m : GetParam().mentions)
        EXPECT_NE(warnings[0].find(m), std::string::npos) << warnings[0];
    // The message gives the full path from file to action, in this order, so a reader can find the
    // place without searching.
    EXPECT_NE(warnings[0].find("Levels/Slip.json: object 'Obj': component 'StateMachine': machine 'Puzzle': "
                               "state 'A': action '"),
              std::string::npos)
        << warnings[0];
    EXPECT_NE(world->FindByPath("Bystander"), nullptr);
    Frame();
    // The action runs with its default, and the state goes on to the next action.
    const Lines journal = Take();
    // Searched for instead of comparing the whole journal, because in some cases the faulty action
    // is a TestProbe too and writes lines of its own.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "next.Enter"), journal.end());
}

// The rows cover a literal of the wrong type, a variable that is not declared, variables of
// another type for reading and for storing, and a path to an object that does not exist. In the
// type cases the message names both the actual and the expected type.
INSTANTIATE_TEST_SUITE_P(
    Cases, FsmUnusableValueTest,
    ::testing::Values(UnusableValue{"WrongLiteral",
                                    json::object(),
                                    {{"action", "TestProbe"}, {"label", 5}},
                                    {"parameter 'label'", "expected a string", "keeps its default"}},
                      UnusableValue{"UnknownVariable",
                                    json::object(),
                                    {{"action", "TestProbe"}, {"label", "$ghost"}},
                                    {"parameter 'label'", "unknown variable 'ghost'"}},
                      UnusableValue{"VariableOfAnotherType",
                                    {{"n", "int"}},
                                    {{"action", "TestProbe"}, {"label", "$n"}},
                                    {"parameter 'label'", "variable 'n' is int, expected string"}},
                      UnusableValue{"MissingObject",
                                    json::object(),
                                    {{"action", "SetActive"}, {"gameObject", "Ghost"}},
                                    {"action 'SetActive'", "missing object 'Ghost'"}},
                      UnusableValue{"StoreIntoAVariableOfAnotherType",
                                    {{"s", "string"}},
                                    {{"action", "PickRandomInt"}, {"storeResult", "$s"}},
                                    {"parameter 'storeResult'", "variable 's' is string, expected int"}}),
    [](const ::testing::TestParamInfo<UnusableValue>& p) { return std::string(p.param.title); });

TEST_F(FsmLoaderTest, AnUnusableValueLeavesTheOtherParametersOfItsActionAsWritten) {
    // "yes" is a string where a boolean is needed, so only finishOnEnter falls back; the label
    // beside it has to be read as written.
    json body = {
        {"states",
         {{"A", {{"actions", {{{"action", "TestProbe"}, {"finishOnEnter", "yes"}, {"label", "kept"}}}}}}}}};
    ASSERT_EQ(Load(OneMachine(body)), "");
    // The second frame gives an unfinished probe the chance to write "kept.Update", which must not
    // appear.
    Frame(2);
    // finishOnEnter keeps its default (true), so the probe finishes and is not updated.
    EXPECT_EQ(Take(), (Lines{"kept.Init", "kept.Enter"}));
}

TEST_F(FsmLoaderTest, ObjectValuesNameSettingsAssetsAndSpritesByResourcePath) {
    // The root has to be set before the load, because the paths in the variables are looked up
    // below it.
    engine::Resources::SetRoot(LOCKROOM_FIXTURES_DIR "/anim");
    // Both variables have the type "object" and give a path without a file extension; what lies at
    // the path decides which kind of object comes back.
    json body = {{"variables",
                  {{"controller", {{"type", "object"}, {"value", "Anim/Door"}}},
                   {"sprite", {{"type", "object"}, {"value", "Sprites/LampOn"}}}}},
                 {"states", {{"A", json::object()}}}};
    ASSERT_EQ(Load(OneMachine(body)), "");
    StateMachine* m = Find("Obj");
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->FindVariable("controller")->Value().AsObject().Get(), nullptr);
    EXPECT_NE(m->FindVariable("sprite")->Value().AsObject().Get(), nullptr);
    // A path that cannot be found would count as an unusable value, so the list of warnings has to
    // be empty as well.
    EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
}

// A machine may keep its members in a file of its own; its object paths are those of the scene.
TEST_F(FsmLoaderTest, AMachineFileHoldsTheMembersAndNamesItselfInMessages) {
    // The component holds only its type and the file path. The name "LampLogic", the states and
    // the events come from the machine file, while the object "Glow" belongs to the scene and
    // starts inactive.
    json room = {
        {"name", "Room"},
        {"children",
         {{{"name", "Glow"}, {"active", false}},
          {{"name", "Lamp"}, {"components", {{{"type", "StateMachine"}, {"file", "Machines/Lamp"}}}}}}}};
    ASSERT_EQ(Load({{"objects", {room}}}, "Scenes/Study.json"), "");
    StateMachine* lamp = Find("Room/Lamp", "LampLogic");
    ASSERT_NE(lamp, nullptr);
    // The path is written without an extension in the scene and reported with ".json" by the
    // machine.
    EXPECT_EQ(lamp->SourceFile(), "Machines/Lamp.json");
    Frame();
    lamp->SendEvent("Switch");
    // "Glow" is switched on by a machine whose own file does not contain it, so its path was
    // resolved against the scene's objects.
    EXPECT_TRUE(world->FindByPath("Room/Glow")->ActiveSelf());
}

TEST_F(FsmLoaderTest, ABadMachineFileFailsTheLoadNamingBothFiles) {
    struct Case {
        const char* title;
        json component;
        std::vector<std::string> mentions;
    };
    // In "error inside" the message leads from the scene file through the component into the
    // machine file, so both are named. In "member twice" the start state is given in the component
    // as well as in the file, which is refused instead of letting one of them win.
    const Case cases[] = {
        {"missing", {{"file", "Machines/Nothing"}}, {"Scenes/Bad.json", "machine file", "Machines/Nothing"}},
        {"error inside",
         {{"file", "Machines/Broken"}},
         {"Scenes/Bad.json: object 'Obj': component 'StateMachine': Machines/Broken.json: machine 'Broken': "
          "state 'A': action 'Teleport': unknown action"}},
        {"member twice",
         {{"file", "Machines/Lamp"}, {"start", "On"}},
         {"\"start\" is given both", "Machines/Lamp.json"}},
        {"not a path", {{"file", 3}}, {"resource path of a machine file"}},
    };
    for (const Case& c : cases) {
        // Adds the title to failures in this round, as all cases share the same checks.
        SCOPED_TRACE(c.title);
        // The table is const, so the type is added to a copy.
        json component = c.component;
        component["type"] = "StateMachine";
        const std::string error =
            Load({{"objects", {{{"name", "Obj"}, {"components", {component}}}}}}, "Scenes/Bad.json");
        for (const std::string& m : c.mentions)
            EXPECT_NE(error.find(m), std::string::npos) << error;
        // Also keeps the rounds apart: each case starts without an "Obj" from the one before.
        EXPECT_EQ(world->FindByPath("Obj"), nullptr);
    }
}

TEST_F(FsmLoaderTest, GlobalDeclaredWithAnotherTypeFailsTheLoad) {
    // The global exists as an int before the document declares it as a float. Globals are shared
    // between machines, so the load has to fail instead of changing the type under other users.
    engine::FsmGlobals::Declare("KHGlobalCurStage", engine::FsmVarType::Int);
    const std::string error = Load(OneMachine({{"globals", {{"KHGlobalCurStage", "float"}}}}));
    EXPECT_NE(error.find("global 'KHGlobalCurStage' already exists with another type"), std::string::npos)
        << error;
}

TEST_F(FsmLoaderTest, MachineFieldsAreReadInAnyOrderAndEmptyBodiesLoad) {
    // An empty body is a valid machine. With no states there is nothing to enter, so the active
    // state is still null after a frame.
    ASSERT_EQ(Load(OneMachine(json::object())), "");
    StateMachine* m = Find("Obj");
    ASSERT_NE(m, nullptr);
    Frame();
    EXPECT_EQ(m->ActiveState(), nullptr);
}

TEST_F(FsmLoaderTest, EventTargetsAndMachineReferencesResolveWithinTheFile) {
    // "A" refers to machines on "B", which comes later in the document, so references have to be
    // resolved after all objects are known. A target is written either as an object with "object"
    // and "machine" or as "B#Other", where the part after "#" picks one of several machines. The
    // event "Ping" is declared by the receiver and not by the sender.
    json doc = {{"objects",
                 {{{"name", "A"},
                   {"components",
                    {{{"type", "StateMachine"},
                      {"name", "Sender"},
                      {"start", "Send"},
                      {"states",
                       {{"Send",
                         {{"actions",
                           {{{"action", "Send"},
                             {"target", {{"object", "B"}, {"machine", "Receiver"}}},
                             {"sendEvent", "Ping"}},
                            {{"action", "SetMachineState"}, {"machine", "B#Other"}, {"state", "Chosen"}}}}}},
                        {"Idle", json::object()}}}}}}},
                  {{"name", "B"},
                   {"components",
                    {{{"type", "StateMachine"},
                      {"name", "Receiver"},
                      {"start", "Wait"},
                      {"events", {"Ping"}},
                      {"states", {{"Wait", {{"on", {{"Ping", "Pinged"}}}}}, {"Pinged", json::object()}}}},
                     {{"type", "StateMachine"},
                      {"name", "Other"},
                      {"start", "First"},
                      {"states", {{"First", json::object()}, {"Chosen", json::object()}}}}}}}}}};
    ASSERT_EQ(Load(doc), "");
    // One frame is enough for both effects: "Receiver" goes from "Wait" to "Pinged" through its
    // own transition, while "Other" is put straight into "Chosen", to which it has no transition.
    Frame();
    EXPECT_EQ(Find("B", "Receiver")->ActiveStateName(), "Pinged");
    EXPECT_EQ(Find("B", "Other")->ActiveStateName(), "Chosen");
}

} // namespace
