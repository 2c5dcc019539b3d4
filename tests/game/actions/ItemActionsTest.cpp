/*
 * Drives state machines that are written as JSON rooms and checks the actions that raise bag
 * events, listen for taps or take a dropped item. A test loads a room, moves its machine by an
 * event, SetState, a click or a drop, and then compares the raised lines, the active state and the
 * warnings in problems_. Take() hands over the lines raised since the last call, so a second call
 * shows just what came later. Loops that reload an object under the same name destroy the old one
 * and run a frame first, so that a lookup by name meets a single object.
 */
#include "ActionFixture.h"

#include "game/actions/KHListenClaims.h"
#include "game/inventory/KHItemDragDataObject.h"
#include "game/inventory/KHItemDropComponent.h"

#include "framework/drag/DragDataInfo.h"

#include <memory>

namespace {

using action_test::kBattery;
using action_test::kKey;
using action_test::kNoSuchItem;
using nlohmann::json;
using Lines = std::vector<std::string>;

class ItemActionsTest : public action_test::ActionFixture {
protected:
    // A key with a machine: Wait -(Go)-> PickUp -(Picked)-> Done, where PickUp holds `pickUp`.
    void LoadKey(json pickUp) {
        // Back leads to Wait so that PickUp can be entered again by Go. Done has no transitions,
        // so a test that wants PickUp after it must use SetState. The machine gets no name here;
        // the warnings below report it as 'Logic'.
        Load({MachineObject(
            "Key", {{"start", "Wait"},
                    {"events", {"Go", "Back", "Picked"}},
                    {"states",
                     {{"Wait", {{"on", {{"Go", "PickUp"}}}}},
                      {"PickUp", {{"actions", {pickUp}}, {"on", {{"Picked", "Done"}, {"Back", "Wait"}}}}},
                      {"Done", json::object()}}}})});
        Frames(1);
    }
};

TEST_F(ItemActionsTest, PickUpOnEntryRaisesOnEveryEntryAndSendsNoEvent) {
    // IsExecute makes the action raise on entry and not on a tap. PickUpEvent names a transition
    // this state really has, so a machine that is still in PickUp afterwards proves that the event
    // was not sent on this route.
    LoadKey({{"action", "KHPickUpItem"}, {"ItemID", kKey}, {"IsExecute", true}, {"PickUpEvent", "Picked"}});
    engine::StateMachine& key = Machine("Key");
    for (int entry = 0; entry < 2; ++entry) {
        key.SendEvent("Go");
        EXPECT_EQ(Take(), (Lines{"PickUpItem 1001"}));
        EXPECT_EQ(key.ActiveStateName(), "PickUp");
        // Go is handled in Wait alone, so the second round is a true re-entry and has to raise the
        // line once more.
        key.SendEvent("Back");
    }
    EXPECT_EQ(Object("Key").GetComponent<TLEventTriggerListener>(), nullptr) << "no tap listening";
}

TEST_F(ItemActionsTest, PickUpByTapListensOnlyWhileItsStateIsActive) {
    LoadKey({{"action", "KHPickUpItem"}, {"ItemID", kKey}, {"PickUpEvent", "Picked"}});
    engine::StateMachine& key = Machine("Key");
    // Loading the room is not enough to make the object take taps; entering PickUp does that.
    EXPECT_FALSE(Hittable("Key"));
    key.SendEvent("Go");
    EXPECT_TRUE(Hittable("Key"));
    EXPECT_TRUE(Take().empty()) << "nothing before a tap";

    // One tap has two effects: the bag event with the item id, and Picked, which moves the machine
    // to Done and thereby ends the listening.
    Click("Key");
    EXPECT_EQ(Take(), (Lines{"PickUpItem 1001"}));
    EXPECT_EQ(key.ActiveStateName(), "Done");
    // Left: the object lets taps through and a stray click reaches nobody.
    EXPECT_FALSE(Hittable("Key"));
    Click("Key");
    EXPECT_TRUE(Take().empty());

    // The listener stays on the object and is reused by the next entry.
    auto* listener = Object("Key").GetComponent<TLEventTriggerListener>();
    // The pointer was taken after the state had been left, so finding the same one here shows that
    // the component outlived the exit and was not replaced on re-entry.
    key.SetState("PickUp");
    EXPECT_EQ(Object("Key").GetComponent<TLEventTriggerListener>(), listener);
    EXPECT_TRUE(Hittable("Key"));
}

TEST_F(ItemActionsTest, EveryTapRaisesAgainWhileTheStateStays) {
    // No event to leave by: the state stays, and so does the listening.
    LoadKey({{"action", "KHPickUpItem"}, {"ItemID", kBattery}});
    Machine("Key").SendEvent("Go");
    Click("Key");
    // The second click comes without a new entry, so two equal lines mean that the first tap did
    // not use up the listener.
    Click("Key");
    EXPECT_EQ(Take(), (Lines{"PickUpItem 1004", "PickUpItem 1004"}));
}

TEST_F(ItemActionsTest, BagActionsRaiseTheirEventsWithTheirArguments) {
    struct Case {
        json action;
        Lines raised;
    };
    // The delete action spells its parameter itemID, the other two ItemID. Without deleteAll the
    // second argument of DeleteItem is false.
    const Case cases[] = {
        {{{"action", "DVAddItem"}, {"ItemID", kKey}}, {"DVAddItem 1001"}},
        {{{"action", "KHDeleteBagItem"}, {"itemID", kBattery}}, {"DeleteItem 1004 false"}},
        {{{"action", "KHDeleteBagItem"}, {"itemID", kBattery}, {"deleteAll", true}},
         {"DeleteItem 1004 true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action.dump());
        LoadKey(c.action);
        Machine("Key").SendEvent("Go");
        EXPECT_EQ(Take(), c.raised);
        // These actions raise on entry and are given no event, so the machine has nothing to leave
        // the state by.
        EXPECT_EQ(Machine("Key").ActiveStateName(), "PickUp");
        world_->Destroy(Object("Key"));
        Frames(1);
    }
}

// An id the item table lacks is the level's mistake: the author hears of it once, with the file,
// the object and the action; the bag is not asked for an item it cannot show; the script goes on.
TEST_F(ItemActionsTest, AnItemTheTableLacksWarnsOnceNamingThePlaceAndTheScriptGoesOn) {
    LoadKey({{"action", "KHPickUpItem"}, {"ItemID", kNoSuchItem}, {"PickUpEvent", "Picked"}});
    engine::StateMachine& key = Machine("Key");
    key.SendEvent("Go");
    Click("Key");
    // The refused item does not hold up the script: the tap still sends Picked, so the machine
    // reaches Done although nothing was raised.
    EXPECT_EQ(key.ActiveStateName(), "Done");
    key.SetState("PickUp");
    Click("Key");
    EXPECT_TRUE(Take().empty());
    // By now the state was entered twice and tapped twice, so a count of one shows that repeats
    // stay silent.
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_EQ(problems_[0], "Scenes/Room.json: object 'Key': machine 'Logic': state 'PickUp': action "
                            "'KHPickUpItem': item 9999 is not in Configs/BagItemCfg; the bag is not told");

    // Both actions run on entry, so Go alone brings the warning and no click is needed.
    for (const char* action : {"DVAddItem", "KHDeleteBagItem"}) {
        problems_.clear();
        world_->Destroy(Object("Key"));
        Frames(1);
        // The comparison goes through std::string because two const char pointers would be
        // compared by address. It picks the spelling of the id parameter that the action reads.
        LoadKey(
            {{"action", action}, {action == std::string("DVAddItem") ? "ItemID" : "itemID", kNoSuchItem}});
        Machine("Key").SendEvent("Go");
        EXPECT_TRUE(Take().empty()) << action;
        ASSERT_EQ(problems_.size(), 1u) << action;
        // Just the part with the action and the item is compared here; the full text with the
        // place is checked above.
        EXPECT_NE(problems_[0].find(std::string("action '") + action + "': item 9999"), std::string::npos)
            << problems_[0];
    }
}

TEST_F(ItemActionsTest, AParameterOfTheWrongTypeWarnsOnceAndTheRoomStillLoads) {
    LoadKey({{"action", "KHPickUpItem"}, {"ItemID", "key"}, {"IsExecute", true}});
    // No event has been sent yet, so this warning comes from loading the room and not from running
    // the action.
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("Scenes/Room.json: object 'Key'"), std::string::npos) << problems_[0];
    EXPECT_NE(problems_[0].find("action 'KHPickUpItem': parameter 'ItemID': expected an integer"),
              std::string::npos)
        << problems_[0];
    // The machine runs; the action with its default id (0, not an item) tells the bag nothing.
    Machine("Key").SendEvent("Go");
    EXPECT_EQ(Machine("Key").ActiveStateName(), "PickUp");
    EXPECT_TRUE(Take().empty());
}

TEST_F(ItemActionsTest, ClickEventSendsToItsTargetOnEachTap) {
    // Lamp names Off as its start. Switch has no start entry and a single state, and its being
    // hittable below shows that Listen is active after loading.
    Load({MachineObject("Lamp", {{"states", {{"On", json::object()}, {"Off", {{"on", {{"Toggle", "On"}}}}}}},
                                 {"start", "Off"},
                                 {"events", {"Toggle"}}}),
          MachineObject("Switch", {{"states",
                                    {{"Listen",
                                      {{"actions",
                                        {{{"action", "KHClickEvent"},
                                          {"EventTarget", {{"object", "Lamp"}, {"machine", "Logic"}}},
                                          {"Event", "Toggle"}}}}}}}}})});
    Frames(1);
    EXPECT_TRUE(Hittable("Switch"));
    EXPECT_EQ(Machine("Lamp").ActiveStateName(), "Off");
    // Switch declares no events; Toggle goes to the machine 'Logic' on Lamp, which EventTarget
    // names, and moves that one from Off to On.
    Click("Switch");
    EXPECT_EQ(Machine("Lamp").ActiveStateName(), "On");
}

// Two machines listening on one object at the same time: the object stays hittable until the
// last of them leaves its state (the listeners are counted), so the second one is not left deaf.
TEST_F(ItemActionsTest, AnObjectStaysHittableUntilTheLastListeningStateIsLeft) {
    // Listen can be left in two ways: Stop leaves it without a tap, Tapped is sent by the tap. The
    // final state therefore tells which of the two a machine got.
    json body = {{"start", "Listen"},
                 {"events", {"Stop", "Tapped"}},
                 {"states",
                  {{"Listen",
                    {{"actions", {{{"action", "KHClickEvent"}, {"Event", "Tapped"}}}},
                     {"on", {{"Stop", "Idle"}, {"Tapped", "Heard"}}}}},
                   {"Idle", json::object()},
                   {"Heard", json::object()}}}};
    // Two copies that differ just in their name, so both listen on the one object from the start:
    // the count is 2.
    json first = body, second = body;
    first["type"] = second["type"] = "StateMachine";
    first["name"] = "First";
    second["name"] = "Second";
    Load({{{"name", "Chest"}, {"components", {first, second}}}});
    Frames(1);
    EXPECT_TRUE(Hittable("Chest"));
    // First leaves and the count falls from 2 to 1, so the object must keep taking taps.
    Machine("Chest", "First").SendEvent("Stop");
    EXPECT_TRUE(Hittable("Chest")) << "the second machine still listens";
    // The tap moves Second to Heard, which takes the count from 1 to 0 and makes the object let
    // taps through.
    Click("Chest");
    EXPECT_EQ(Machine("Chest", "Second").ActiveStateName(), "Heard");
    EXPECT_EQ(Machine("Chest", "First").ActiveStateName(), "Idle");
    EXPECT_FALSE(Hittable("Chest"));
}

// Tests the drop action with a door that has to be unlocked before it accepts anything. The drop
// is made by calling the target component directly, so neither a pointer nor a bag is needed.
class ItemDropTest : public action_test::ActionFixture {
protected:
    // A door whose state Open waits for drops; Opened is sent by the drop.
    void LoadDoor(json drop, json extraVariables = json::object()) {
        // The extra variables are merged over the fixed one, so a case can add its own and still
        // has 'dropped' to store the item id in.
        json variables = {{"dropped", "int"}};
        variables.update(extraVariables);
        Load({MachineObject(
            "Door", {{"start", "Locked"},
                     {"variables", variables},
                     {"events", {"Unlock", "Opened", "Relock"}},
                     {"states",
                      {{"Locked", {{"on", {{"Unlock", "Open"}}}}},
                       {"Open", {{"actions", {drop}}, {"on", {{"Opened", "Done"}, {"Relock", "Locked"}}}}},
                       {"Done", json::object()}}}})});
        Frames(1);
    }
    // Null until a state with the drop action has been entered for this object, because the action
    // adds the component. After the state is left the component is still found, switched off.
    KHItemDropComponent* Target() { return Object("Door").GetComponent<KHItemDropComponent>(); }
    // Drops the item on the door as the drag manager does once the target accepted it.
    KHItemDragDataObject Drop(int itemId) {
        auto vo = std::make_shared<BagItemVo>();
        vo->ID = itemId;
        // The item names the door as the object it may be used on, which is the object these tests
        // drop it on.
        vo->UseTarget = {"Door"};
        DragDataInfo drag;
        // The payload starts with false, so a true IsDelete in the result was written by the drop.
        drag.Data = KHItemDragDataObject{vo, false};
        // The target is asked first and gets the drop if it agrees. With no target, or after a
        // refusal, the payload comes back as it was.
        if (Target() && Target()->DropJudge(drag)) Target()->OnDrop(drag);
        // A copy is returned because the drag is local and ends with this function.
        return *drag.DataAs<KHItemDragDataObject>();
    }
};

TEST_F(ItemDropTest, AnAcceptedDropStoresTheItemDecidesItsFateAndSendsTheEvent) {
    // Both verdicts are tried: with false alone, an action that did not touch the payload would
    // pass as well.
    for (bool deleteItem : {true, false}) {
        SCOPED_TRACE(deleteItem);
        LoadDoor({{"action", "KHItemDrop"},
                  {"fsmName", "Logic"},
                  {"variableName", "dropped"},
                  {"isDeleteItem", deleteItem},
                  {"Event", "Opened"}});
        engine::StateMachine& door = Machine("Door");
        EXPECT_EQ(Target(), nullptr) << "no target before the state";
        door.SendEvent("Unlock");
        ASSERT_NE(Target(), nullptr);
        EXPECT_TRUE(Target()->IsRaycastValid());

        // A single drop has to do three things: write the verdict to the payload, store 1001 in
        // 'dropped' and send Opened, which leads to Done.
        const KHItemDragDataObject payload = Drop(kKey);
        EXPECT_EQ(payload.IsDelete, deleteItem);
        EXPECT_EQ(door.FindVariable("dropped")->Value().AsInt(), kKey);
        EXPECT_EQ(door.ActiveStateName(), "Done");
        // Left: the target stays, switched off and deaf.
        EXPECT_FALSE(Target()->IsRaycastValid());
        EXPECT_TRUE(Target()->OnDropHandle.Empty());
        EXPECT_TRUE(problems_.empty());
        world_->Destroy(Object("Door"));
        Frames(1);
    }
}

TEST_F(ItemDropTest, TheDeleteVerdictDefaultsToUsingThePieceUp) {
    // isDeleteItem is left out. The payload starts as false, so the true below is the default of
    // the action.
    LoadDoor({{"action", "KHItemDrop"}, {"Event", "Opened"}});
    Machine("Door").SendEvent("Unlock");
    EXPECT_TRUE(Drop(kKey).IsDelete);
    EXPECT_EQ(Machine("Door").ActiveStateName(), "Done");
}

TEST_F(ItemDropTest, AMissingMachineIgnoresTheDropAndAMissingVariableOnlyWarns) {
    // A missing machine stops the drop before the verdict and the event. A variable that cannot be
    // found costs just the stored id: the piece is still used up and the event still sent.
    struct Case {
        const char* title;
        json extra;
        bool eventSent;
        bool deleted;
        std::string warning;
    };
    // The variable 'label' does exist, but as a string, so an item id cannot go into it and the
    // warning is the same as for an unknown name.
    const Case cases[] = {
        {"machine",
         {{"fsmName", "Lock"}, {"variableName", "dropped"}},
         false,
         false,
         "Could not find FSM: Lock"},
        {"variable",
         {{"fsmName", "Logic"}, {"variableName", "which"}},
         true,
         true,
         "Could not find variable: which"},
        {"variable of another type",
         {{"fsmName", "Logic"}, {"variableName", "label"}},
         true,
         true,
         "Could not find variable: label"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        json drop = {{"action", "KHItemDrop"}, {"Event", "Opened"}};
        drop.update(c.extra);
        LoadDoor(drop, {{"label", "string"}});
        Machine("Door").SendEvent("Unlock");
        // Cleared after the state was entered, so the single warning counted below belongs to the
        // drop.
        problems_.clear();
        const KHItemDragDataObject payload = Drop(kKey);
        EXPECT_EQ(payload.IsDelete, c.deleted);
        EXPECT_EQ(Machine("Door").ActiveStateName(), c.eventSent ? "Done" : "Open");
        ASSERT_EQ(problems_.size(), 1u);
        EXPECT_EQ(problems_[0], "Scenes/Room.json: object 'Door': machine 'Logic': state 'Open': action "
                                "'KHItemDrop': " +
                                    c.warning);
        world_->Destroy(Object("Door"));
        Frames(1);
    }
}

TEST_F(ItemDropTest, TheMachineIsLookedUpAgainWhenItsNameChanges) {
    // Open has no transitions, so Opened leaves the machine where it is and the same active action
    // receives both drops. The value "$target" makes the machine name follow the variable.
    json door = MachineObject(
        "Door", {{"start", "Locked"},
                 {"variables", {{"target", {{"type", "string"}, {"value", "Logic"}}}, {"dropped", "int"}}},
                 {"events", {"Unlock", "Opened"}},
                 {"states",
                  {{"Locked", {{"on", {{"Unlock", "Open"}}}}},
                   {"Open",
                    {{"actions",
                      {{{"action", "KHItemDrop"},
                        {"fsmName", "$target"},
                        {"variableName", "dropped"},
                        {"Event", "Opened"}}}}}}}}});
    // Counter has a variable of the same name, so the machine name alone decides where an item id
    // lands.
    door["components"].push_back({{"type", "StateMachine"},
                                  {"name", "Counter"},
                                  {"variables", {{"dropped", "int"}}},
                                  {"states", {{"Idle", json::object()}}}});
    Load({door});
    Frames(1);
    Machine("Door").SendEvent("Unlock");
    Drop(kKey);
    EXPECT_EQ(Machine("Door").FindVariable("dropped")->Value().AsInt(), kKey);
    // The name changes between two drops without a new entry into Open. A machine looked up once
    // on entry would receive both ids.
    Machine("Door").FindVariable("target")->Set(std::string("Counter"));
    Drop(kBattery);
    EXPECT_EQ(Machine("Door", "Counter").FindVariable("dropped")->Value().AsInt(), kBattery);
    // The first machine keeps 1001 while Counter received 1004, so the second drop wrote to one
    // place.
    EXPECT_EQ(Machine("Door").FindVariable("dropped")->Value().AsInt(), kKey);
}

TEST_F(ItemDropTest, AnotherObjectCanBeTheTargetAndAGoneOneSubscribesNothing) {
    // Box has no components of its own; the one found on it later was added by the action that
    // runs on Door.
    Load({{{"name", "Box"}},
          MachineObject(
              "Door",
              {{"start", "Locked"},
               {"events", {"Unlock", "Opened"}},
               {"states",
                {{"Locked", {{"on", {{"Unlock", "Open"}}}}},
                 {"Open",
                  {{"actions", {{{"action", "KHItemDrop"}, {"gameObject", "Box"}, {"Event", "Opened"}}}},
                   {"on", {{"Opened", "Locked"}}}}}}}})});
    Frames(1);
    Machine("Door").SendEvent("Unlock");
    auto* box = Object("Box").GetComponent<KHItemDropComponent>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsRaycastValid());
    EXPECT_EQ(Target(), nullptr);
    // Leaving the state on Door has to switch off the target on the other object.
    Machine("Door").SetState("Locked");
    EXPECT_FALSE(box->IsRaycastValid());

    // From here on 'box' points to a destroyed component and must not be used. Entering Open again
    // finds no target object, which is accepted without a warning.
    world_->Destroy(Object("Box"));
    Frames(1);
    Machine("Door").SendEvent("Unlock");
    EXPECT_EQ(Machine("Door").ActiveStateName(), "Open");
    EXPECT_TRUE(problems_.empty());
}

} // namespace
