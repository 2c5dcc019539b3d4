/*
 * Follows items through the bag: requested by an event, shown in a close-up one at a time, put in
 * on confirmation, then piled, combined, dragged out or deleted. Requests wait in a queue that
 * moves on by frames, so the number of frames a test runs between two steps is part of what it
 * checks. Confirming, adding and deleting change the piles at once, without a frame. The order of
 * events and the close-ups shown are read from the entries that the fixture records.
 */
#include "BagFixture.h"

#include "game/inventory/BagItem.h"
#include "game/inventory/KHItemDragDataObject.h"
#include "game/inventory/KHItemDragEntry.h"

#include "framework/core/KHHelpUtils.h"
#include "framework/drag/DragDataInfo.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace bag_test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// In the fixture's tables the key does not pile, coins pile up to 3, and the two halves combine
// into the whole.
constexpr std::int32_t kKey = 1001, kHalfA = 1002, kHalfB = 1003, kWhole = 1004, kCoin = 1005;

class BagPanelCtrlTest : public BagFixture {
protected:
    // Counts since entries was last cleared, so a loop that wants a count for each case has to
    // clear it first.
    int CloseUpsShown() const {
        return static_cast<int>(std::count(entries.begin(), entries.end(), "panel show BagItemPanel"));
    }
    // Takes a piece out as a drag out of the bag does; the dragged view stands for it.
    std::shared_ptr<DragDataInfo> StartDrag(std::int32_t id) {
        BagItem* item = Bag().ItemOf(id);
        EXPECT_NE(item, nullptr) << "item " << id << " is in the bag";
        // Null when the item is not in the bag, so callers either check the result or make sure of
        // the item first.
        return item ? item->StartDrag() : nullptr;
    }
    static void EndDrag(DragDataInfo& drag, bool usedUp) {
        // The verdict must be in the payload before OnDrop, because the drop decides from it
        // whether the piece comes back.
        drag.DataAs<KHItemDragDataObject>()->IsDelete = usedUp;
        drag.DragEntry->OnDrop(usedUp, drag);
    }
};

TEST_F(BagPanelCtrlTest, APickUpOpensItsCloseUpNextFrameUnderTheHudAndTheConfirmationPutsItIn) {
    Raise("PickUpItem", {engine::Variant(kKey)});
    EXPECT_FALSE(CloseUpOpen()) << "the close-up waits one frame";
    Frames(1);
    ASSERT_TRUE(CloseUpOpen());
    EXPECT_TRUE(CloseUpShows("Key"));
    EXPECT_EQ(CloseUp().View()->gameObject().Parent(), &Hud().View()->gameObject());
    EXPECT_EQ(Bag().PileOf(kKey), 0) << "not in the bag before it is confirmed";
    EXPECT_FALSE(CloseUp().UserData().AsRecord<BagItemVo>()) << "the hand-over is cleared once shown";

    CloseUp().Confirm();
    EXPECT_FALSE(CloseUpOpen());
    EXPECT_EQ(Bag().PileOf(kKey), 1);
    EXPECT_THAT(entries, Contains("bag added 1001 x1"));
    // The bag learns in a later frame that nothing is waiting; until then it still counts as
    // showing.
    Frames(2);
    EXPECT_FALSE(Bag().IsShowing()) << "the queue ran empty";
    EXPECT_EQ(CloseUpsShown(), 1);
    EXPECT_THAT(problems_, IsEmpty());
}

TEST_F(BagPanelCtrlTest, EveryPieceGetsACloseUpAndPilesUpToItsLimit) {
    struct Case {
        std::int32_t item;
        int pickUps;
        int pile;
        const char* what;
    };
    // A piece over the limit gets its close-up all the same: four coins give four close-ups and a
    // pile of 3.
    const Case cases[] = {
        {kKey, 2, 1, "a second piece of an item that does not pile is dropped"},
        {kCoin, 4, 3, "a piling item stops at NumPile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        entries.clear();
        for (int i = 0; i < c.pickUps; ++i)
            PickUpAndConfirm(c.item);
        EXPECT_EQ(CloseUpsShown(), c.pickUps);
        EXPECT_EQ(Bag().PileOf(c.item), c.pile);
    }
    const BagItem* coins = Bag().ItemOf(kCoin);
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->m_NumTxt->gameObject().ActiveSelf());
    EXPECT_EQ(coins->m_NumTxt->text, "3");
    EXPECT_FALSE(Bag().ItemOf(kKey)->m_NumTxt->gameObject().ActiveSelf()) << "no count for a single piece";
    // The entries were cleared before the coins, so this line comes from the coin case.
    EXPECT_THAT(entries, Contains("bag piled 1005 x3"));
}

TEST_F(BagPanelCtrlTest, TwoPickUpsInOneFrameOpenOneCloseUpAtATime) {
    Raise("PickUpItem", {engine::Variant(kKey)});
    Raise("PickUpItem", {engine::Variant(kCoin)});
    Frames(1);
    // Both requests are queued in the same frame, and the frame takes just the first of them.
    EXPECT_EQ(CloseUpsShown(), 1) << "one turn for both requests";
    EXPECT_TRUE(CloseUpShows("Key"));
    Frames(3);
    EXPECT_EQ(CloseUpsShown(), 1) << "the second waits for the first to be confirmed";
    CloseUp().Confirm();
    EXPECT_FALSE(CloseUpOpen());
    // Confirming closes the first close-up at once; the next one in the queue opens a frame later.
    Frames(1);
    EXPECT_EQ(CloseUpsShown(), 2);
    EXPECT_TRUE(CloseUpShows("Coin"));
    CloseUp().Confirm();
    EXPECT_EQ(Bag().PileOf(kKey), 1);
    EXPECT_EQ(Bag().PileOf(kCoin), 1);
}

TEST_F(BagPanelCtrlTest, AnItemAddedInTheFrameOfAPickUpTakesThePickedItemStraightIn) {
    Raise("PickUpItem", {engine::Variant(kKey)});
    // The queue is now 1001, 1005. The add puts the head, 1001, in without a close-up, and 1005
    // takes the turn in the next frame.
    Raise("DVAddItem", {engine::Variant(kCoin)});
    EXPECT_EQ(Bag().PileOf(kKey), 1) << "the head of the queue went in without a close-up";
    EXPECT_EQ(Bag().PileOf(kCoin), 0);
    Frames(1);
    EXPECT_TRUE(CloseUpShows("Coin"));
    CloseUp().Confirm();
    EXPECT_EQ(Bag().PileOf(kCoin), 1);
    EXPECT_EQ(CloseUpsShown(), 1);
}

TEST_F(BagPanelCtrlTest, AnAddWhileNothingIsShownGoesStraightIn) {
    // The same event as in the test above, but with nothing queued before it: the item itself is
    // the head and goes in directly.
    Raise("DVAddItem", {engine::Variant(kKey)});
    EXPECT_EQ(Bag().PileOf(kKey), 1);
    Frames(2);
    EXPECT_EQ(CloseUpsShown(), 0);
}

TEST_F(BagPanelCtrlTest, ACombinationWaitsForEveryPartThenUsesThemUpAndShowsWhatItMade) {
    PickUpAndConfirm(kHalfA);
    EXPECT_EQ(Bag().PileOf(kHalfA), 1) << "one part alone makes nothing";
    EXPECT_EQ(Bag().QueueLength(), 0u);

    // The second half goes straight in and completes the pair, so both parts drop to 0 at once
    // while the whole is queued for a close-up.
    Raise("DVAddItem", {engine::Variant(kHalfB)});
    EXPECT_EQ(Bag().ItemOf(kHalfA), nullptr) << "parts at 0 leave the bag";
    EXPECT_EQ(Bag().ItemOf(kHalfB), nullptr);
    EXPECT_EQ(Bag().PileOf(kWhole), 0) << "the result waits for its close-up";
    Frames(1);
    EXPECT_TRUE(CloseUpShows("Whole"));
    CloseUp().Confirm();
    EXPECT_EQ(Bag().PileOf(kWhole), 1);
    // The count is 0 because the line is written when the parts are used up, before the whole is
    // confirmed into the bag.
    EXPECT_THAT(entries, Contains("bag combined 1004 x0"));
    EXPECT_THAT(entries, Contains("bag removed 1002 x0"));
    EXPECT_THAT(problems_, IsEmpty());
}

TEST_F(BagPanelCtrlTest, TheLastPieceDraggedOutHidesItsViewUntilTheDropDecides) {
    struct Case {
        bool usedUp;
        std::int32_t pileAfter;
        bool viewAfter;
    };
    for (const Case c : {Case{false, 1, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(c.usedUp ? "a drop that uses the piece up" : "a drop that gives it back");
        PickUpAndConfirm(kKey);
        const auto drag = StartDrag(kKey);
        ASSERT_NE(drag, nullptr);
        // This view is destroyed when the drop uses up the last piece, so the pointer is read
        // after the drop just in the case that gives the piece back.
        BagItem* key = Bag().ItemOf(kKey);
        EXPECT_EQ(Bag().DraggedItem(), key);
        EXPECT_EQ(key->State(), 1);
        EXPECT_FALSE(key->gameObject().ActiveSelf());
        EXPECT_EQ(drag->DragEntry->transform().Parent(), KHHelpUtils::ItemDragLayer.Get())
            << "the dragged view moves over the HUD";
        EndDrag(*drag, c.usedUp);
        EXPECT_EQ(Bag().DraggedItem(), nullptr);
        EXPECT_EQ(Bag().PileOf(kKey), c.pileAfter);
        EXPECT_EQ(Bag().ItemOf(kKey) != nullptr, c.viewAfter);
        if (c.viewAfter) {
            EXPECT_TRUE(key->gameObject().ActiveSelf());
            EXPECT_EQ(key->State(), 0);
        }
        // Destruction takes effect with the frame; after it the reference in the drag reads as
        // empty.
        Frames(1);
        EXPECT_FALSE(drag->DragEntry) << "the dragged view is gone";
        // The returned key would still be in the bag for the next case, and a key does not pile,
        // so it is deleted first.
        if (c.viewAfter) Raise("DeleteItem", {engine::Variant(kKey), engine::Variant(true)});
    }
}

TEST_F(BagPanelCtrlTest, DeletingTheDraggedItemDuringTheDrag) {
    // All of it: the view goes at once and the drop that follows changes nothing.
    PickUpAndConfirm(kKey);
    auto drag = StartDrag(kKey);
    Raise("DeleteItem", {engine::Variant(kKey), engine::Variant(true)});
    EXPECT_EQ(Bag().ItemOf(kKey), nullptr);
    // The drop asks for the piece back, but its item has already left the bag, so the pile stays
    // at 0.
    EndDrag(*drag, false);
    EXPECT_EQ(Bag().PileOf(kKey), 0);

    // One piece: the dragged one is the piece that goes; the others stay.
    PickUpAndConfirm(kCoin);
    PickUpAndConfirm(kCoin);
    // Two coins were picked up and one is dragged, which leaves 1. Deleting one takes the dragged
    // coin, so the pile stays at 1 both now and after the drop.
    drag = StartDrag(kCoin);
    EXPECT_EQ(Bag().PileOf(kCoin), 1);
    Raise("DeleteItem", {engine::Variant(kCoin), engine::Variant(false)});
    EXPECT_EQ(Bag().PileOf(kCoin), 1);
    EndDrag(*drag, false);
    EXPECT_EQ(Bag().PileOf(kCoin), 1) << "no piece comes back";
}

TEST_F(BagPanelCtrlTest, AWinDuringADragDestroysTheViewWithoutGivingThePieceBack) {
    PickUpAndConfirm(kKey);
    const auto drag = StartDrag(kKey);
    // ForceDestroy is what winning calls on the dragged view; it is called directly here, so no
    // level has to end.
    drag->DragEntry->ForceDestroy();
    Frames(1);
    EXPECT_FALSE(drag->DragEntry);
    EXPECT_EQ(Bag().PileOf(kKey), 0);
    EXPECT_EQ(Bag().DraggedItem(), Bag().ItemOf(kKey)) << "no \"BagItemDrop\": the piece stays out";
}

TEST_F(BagPanelCtrlTest, ItemsNobodyHasDoNothing) {
    // In turn: deleting an item that is not there, ending a drag that was not started, and
    // confirming with an empty queue.
    Raise("DeleteItem", {engine::Variant(kKey), engine::Variant(false)});
    Raise("BagItemDrop", {engine::Variant(false)});
    Raise("BagAddItem");
    EXPECT_EQ(Bag().ItemCount(), 0u);
    EXPECT_THAT(problems_, IsEmpty());
}

TEST_F(BagPanelCtrlTest, BadItemRowsWarnOnceEachAndTheBagPlaysOn) {
    struct Case {
        std::int32_t item;
        const char* warning;
        std::int32_t pile;
    };
    // Item 4242 is refused and ends with no pile. Items 1006 and 1007 are real, and just their
    // combination is broken, so they go in and stay with a pile of 1.
    const Case cases[] = {
        {4242, "\"PickUpItem\" names item 4242, which Configs/BagItemCfg lacks", 0},
        {1006, "item 1006 combines by row 2, which Configs/BagItemCombineCfg lacks", 1},
        {1007, "Configs/BagItemCombineCfg row 3 makes item 9999, which Configs/BagItemCfg lacks", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        problems_.clear();
        Raise("PickUpItem", {engine::Variant(c.item)});
        Frames(1);
        // The unknown item opens no close-up, so confirming depends on one being there.
        if (CloseUpOpen()) CloseUp().Confirm();
        Frames(1);
        ASSERT_EQ(problems_.size(), 1u) << (problems_.empty() ? "" : problems_.back());
        EXPECT_THAT(problems_[0], HasSubstr(c.warning));
        EXPECT_EQ(Bag().PileOf(c.item), c.pile) << "a part whose combination is broken stays";
    }
    PickUpAndConfirm(kKey);
    EXPECT_EQ(Bag().PileOf(kKey), 1);
}

TEST_F(BagPanelCtrlTest, TheBagEmptiesWithTheHudAndIgnoresItemsUntilTheNextOne) {
    PickUpAndConfirm(kKey);
    // Not confirmed yet, so the queue holds a coin when the HUD goes and has to be emptied along
    // with the bag.
    Raise("PickUpItem", {engine::Variant(kCoin)});
    Raise("TLUIDestory", {engine::Variant(KHUIConfig::GameUI)});
    Frames(1);
    EXPECT_FALSE(Bag().IsUILoaded());
    EXPECT_EQ(Bag().ItemCount(), 0u);
    EXPECT_EQ(Bag().QueueLength(), 0u);
    EXPECT_FALSE(KHHelpUtils::ItemDragLayer);

    // The warning for the refused pick-up comes with the event itself, so no frame is run before
    // it is counted.
    problems_.clear();
    Raise("PickUpItem", {engine::Variant(kCoin)});
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_THAT(problems_[0], HasSubstr("while no bag is on screen"));

    Raise("TLUIShow", {engine::Variant(KHUIConfig::GameUI)});
    PickUpAndConfirm(kCoin);
    EXPECT_EQ(Bag().PileOf(kCoin), 1);
    EXPECT_EQ(Bag().PileOf(kKey), 0) << "a new HUD starts with an empty bag";
}

} // namespace
} // namespace bag_test
