/*
 * Checks a drop target in two halves: DropJudge decides from the payload whether an object takes
 * the item, and OnDrop passes an accepted drag on to the subscribed handlers. OnDrop is called
 * directly here, without asking DropJudge first. Plain GameObjects on the stack are enough, as no
 * world or scene is needed.
 */
#include "game/inventory/KHItemDropComponent.h"
#include "game/inventory/KHItemDragDataObject.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Takes the list by value and moves it into the record, so the const case tables can be reused.
DragDataInfo ItemDrag(std::vector<std::string> useTarget) {
    auto vo = std::make_shared<BagItemVo>();
    vo->ID = 1001;
    vo->UseTarget = std::move(useTarget);
    DragDataInfo drag;
    drag.Data = KHItemDragDataObject{vo, false};
    return drag;
}

TEST(KHItemDropComponent, AcceptsAnItemExactlyWhenItsNameIsAUseTarget) {
    struct Case {
        std::string objectName;
        std::vector<std::string> useTarget;
        bool accepted;
    };
    const Case cases[] = {
        {"Door", {"Door"}, true},   {"Door", {"Lamp", "Door"}, true},
        {"Door", {"door"}, false}, // ordinal comparison
        {"Door", {"Door "}, false}, {"Door", {}, false},
        {"", {""}, false}, // an unnamed target matches nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectName);
        // Object and component are made anew for each case; `target` refers into `go` and must not
        // outlive it.
        engine::GameObject go(c.objectName);
        auto& target = KHItemDropComponent::Get(go);
        DragDataInfo drag = ItemDrag(c.useTarget);
        EXPECT_EQ(target.DropJudge(drag), c.accepted);
    }
}

TEST(KHItemDropComponent, RefusesAPayloadThatIsNotAnItem) {
    engine::GameObject go("Door");
    auto& target = KHItemDropComponent::Get(go);
    DragDataInfo nothing;
    DragDataInfo other;
    // The text equals the object's name, yet a bare string is not an item payload and must be
    // refused.
    other.Data = std::string("Door");
    DragDataInfo noRecord;
    // The right payload type, but with no item record in it.
    noRecord.Data = KHItemDragDataObject{};
    EXPECT_FALSE(target.DropJudge(nothing));
    EXPECT_FALSE(target.DropJudge(other));
    EXPECT_FALSE(target.DropJudge(noRecord));
}

struct Recorder {
    std::vector<int> calls;
    void First(DragDataInfo& drag) {
        calls.push_back(1);
        // Handlers get the drag by reference, so this mark is still on the payload once OnDrop has
        // returned.
        drag.DataAs<KHItemDragDataObject>()->IsDelete = true;
    }
    void Second(DragDataInfo&) { calls.push_back(2); }
};

TEST(KHItemDropComponent, HandsTheDropToItsHandlersInSubscriptionOrder) {
    engine::GameObject go("Door");
    auto& target = KHItemDropComponent::Get(go);
    // A second Get must find the component already there; a new one would lose the handlers
    // subscribed on the first.
    EXPECT_EQ(&KHItemDropComponent::Get(go), &target);
    Recorder recorder;
    DragDataInfo drag = ItemDrag({"Door"});
    target.OnDrop(drag); // nobody subscribed: nothing happens
    // The handler keeps the recorder's address, so the recorder has to live through the OnDrop
    // below.
    target.OnDropHandle.Add(KHItemDropComponent::DropHandler::Bind<&Recorder::First>(&recorder));
    target.OnDropHandle.Add(KHItemDropComponent::DropHandler::Bind<&Recorder::Second>(&recorder));
    target.OnDrop(drag);
    EXPECT_EQ(recorder.calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(drag.DataAs<KHItemDragDataObject>()->IsDelete);
}

} // namespace
