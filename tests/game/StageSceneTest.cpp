/*
 * Checks the flat level list, in which StageScene creates one number item for each level and keeps
 * track of the selected one. A tap passes through the item to the scene: the first one on an open
 * item highlights it, a second on the same item starts its level, and one on another item moves
 * the highlight. An item's look results from its lock type and its select type together, and is
 * read back as the number's colour and the highlight image. The sorted level list is static and
 * outlives the scene, while the selection does not.
 */
#include "StageFixtureBoot.h"

#include "game/stage/NumStageItem.h"
#include "game/stage/StageItem.h"
#include "game/stage/StageScene.h"

#include "engine/events/PointerEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kNormal{1, 1, 1, 1};
const engine::Color kSelected{1, 0.8f, 0.2f, 1};
const engine::Color kDisabled{0.45f, 0.45f, 0.5f, 1};

NumStageItem& Num(StageItem& item) {
    // A cast to a reference throws if the item is of another type, so a wrong item ends the test
    // instead of being read as a number item.
    return dynamic_cast<NumStageItem&>(item);
}
engine::Color NumberColor(StageItem& item) {
    return Num(item).m_NumTxt->color;
}
bool Highlighted(StageItem& item) {
    return Num(item).m_SelectedImg->Enabled();
}

// Calls the item's click handler directly, so neither the pointer position nor the layout plays a
// part.
void Tap(StageItem& item) {
    engine::PointerEventData data;
    Num(item).OnPointerClick(data);
}

// The flat list of the level-book fixture: 25 levels, each opening the fixture's room.
class StageSceneTest : public stage_test::StageFixtureBoot {
protected:
    StageScene& EnterSelection() {
        LoadScene("FlatList");
        Frames(1); // the first-frame set-up
        StageScene* scene = Find<StageScene>("StageScene");
        EXPECT_NE(scene, nullptr);
        return *scene;
    }
    // The scene logs which way each tap took, so these lines tell apart taps that would otherwise
    // look alike.
    std::vector<std::string> SelectionLog() const { return InfosStartingWith("onSelectLevel"); }
};

TEST_F(StageSceneTest, ListsEveryLevelInOrderWithItsLockState) {
    StageScene& scene = EnterSelection();
    ASSERT_EQ(scene.Items().size(), 25u);
    StageItem& first = *scene.Items()[0];
    StageItem& second = *scene.Items()[1];
    EXPECT_EQ(first.LevelID(), "s1");
    EXPECT_EQ(Num(first).m_NumTxt->text, "1");
    // In a game without progress the first level is open, and the others stay locked until a
    // record says otherwise.
    EXPECT_EQ(first.LockType(), StageItem::Open);
    EXPECT_EQ(NumberColor(first), kNormal);
    EXPECT_EQ(second.LevelID(), "s2");
    EXPECT_EQ(Num(second).m_NumTxt->text, "2");
    EXPECT_EQ(second.LockType(), StageItem::Locked) << "no record: locked";
    EXPECT_EQ(NumberColor(second), kDisabled);
    EXPECT_FALSE(Highlighted(first) || Highlighted(second));
    // The items are created while the scene runs and have to end up under the list's box.
    EXPECT_EQ(first.gameObject().transform().Parent(), &world_->FindByPath("Canvas/Box")->transform());
    EXPECT_EQ(ads_->Count("hide banner"), 1);
}

TEST_F(StageSceneTest, TheFirstTapSelectsAndASecondTapOnTheSameItemStartsTheLevel) {
    StageScene& scene = EnterSelection();
    StageItem& first = *scene.Items()[0];
    Tap(first);
    EXPECT_EQ(scene.SelectedItem(), &first);
    EXPECT_EQ(first.SelectType(), StageItem::Selected);
    EXPECT_EQ(NumberColor(first), kSelected);
    EXPECT_TRUE(Highlighted(first));
    // A scene change would take effect in this frame, so still being in FlatList afterwards proves
    // that the first tap only selects.
    Frames(1);
    EXPECT_EQ(ActiveScene(), "FlatList");

    Tap(first);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Room");
    // The first tap finds nothing selected and logs False. The second logs True and then "item",
    // the way that leads into the level.
    EXPECT_EQ(SelectionLog(),
              (std::vector<std::string>{"onSelectLevel m_SelectedItem:False",
                                        "onSelectLevel m_SelectedItem:True", "onSelectLevel item"}));
}

TEST_F(StageSceneTest, ATapOnAnotherOpenItemMovesTheHighlight) {
    KHUserDataManager::SP().ChangeLevelDataType("s1"); // passes s1, opens s2
    StageScene& scene = EnterSelection();
    StageItem& first = *scene.Items()[0];
    StageItem& second = *scene.Items()[1];
    EXPECT_EQ(first.LockType(), StageItem::Passed);
    EXPECT_EQ(NumberColor(first), kNormal);
    // Both levels are open at this point, so the second tap could start one if the scene did not
    // compare the tapped item with the selected one.
    Tap(first);
    Tap(second);
    EXPECT_EQ(scene.SelectedItem(), &second);
    EXPECT_EQ(first.SelectType(), StageItem::NotSelected);
    EXPECT_EQ(NumberColor(first), kNormal);
    EXPECT_FALSE(Highlighted(first));
    EXPECT_TRUE(Highlighted(second));
    Frames(1);
    EXPECT_EQ(ActiveScene(), "FlatList");
    // The second tap also finds a selection, but its item has select type 0, so the highlight
    // moves and no "item" line follows.
    EXPECT_EQ(SelectionLog(), (std::vector<std::string>{"onSelectLevel m_SelectedItem:False",
                                                        "onSelectLevel m_SelectedItem:True",
                                                        "onSelectLevel SelectType = 0"}));
}

TEST_F(StageSceneTest, ALockedItemIgnoresTaps) {
    StageScene& scene = EnterSelection();
    StageItem& locked = *scene.Items()[1];
    Tap(locked);
    // Tapped twice because two taps would start an open level. The empty log further down shows
    // that neither tap got as far as the scene's selection.
    Tap(locked);
    Frames(1);
    EXPECT_EQ(scene.SelectedItem(), nullptr);
    EXPECT_EQ(locked.SelectType(), StageItem::NotSelected);
    EXPECT_EQ(ActiveScene(), "FlatList");
    EXPECT_TRUE(SelectionLog().empty());
}

TEST_F(StageSceneTest, TheSortedListIsKeptForTheRun) {
    EnterSelection();
    // The first visit has filled the static list. The second visit reads it again, so the swap
    // below puts s2 first on the new screen.
    ASSERT_EQ(StageScene::m_Lists.size(), 25u);
    // Reordered by hand: a later selection screen lists what the run kept, not the table anew.
    std::swap(StageScene::m_Lists[0], StageScene::m_Lists[1]);
    StageScene& again = EnterSelection();
    ASSERT_EQ(again.Items().size(), 25u);
    EXPECT_EQ(again.Items()[0]->LevelID(), "s2");
    EXPECT_EQ(again.SelectedItem(), nullptr) << "the selection lives only in the scene";
}

// All steps act on one item in sequence, so a row that "changes nothing" is judged against the
// look left by the row before it. The lock type and the select type are set separately, and the
// expected look shows which of them has the last word.
TEST_F(StageSceneTest, NumberItemLooks) {
    StageItem& item = *EnterSelection().Items()[0];
    struct Step {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*apply)(StageItem&);
        engine::Color color;
        bool highlighted;
    };
    const Step steps[] = {
        {"selected", [](StageItem& i) { i.SetSelectType(StageItem::Selected); }, kSelected, true},
        {"selected again changes nothing", [](StageItem& i) { i.SetSelectType(StageItem::Selected); },
         kSelected, true},
        {"an unknown select type changes nothing", [](StageItem& i) { i.SetSelectType(7); }, kSelected, true},
        {"locked wins over selected", [](StageItem& i) { i.SetLockType(StageItem::Locked); }, kDisabled,
         false},
        {"re-initialised as open while selected: the lock look is drawn last",
         [](StageItem& i) {
             // Selecting first and initialising afterwards fixes the drawing order: the open look
             // comes last, so the number is normal and the highlight is gone.
             i.SetSelectType(StageItem::Selected);
             i.InitData("s1", 5, StageItem::Open);
         },
         kNormal, false},
        {"deselected", [](StageItem& i) { i.SetSelectType(StageItem::NotSelected); }, kNormal, false},
    };
    for (const Step& step : steps) {
        step.apply(item);
        EXPECT_EQ(NumberColor(item), step.color) << step.what;
        EXPECT_EQ(Highlighted(item), step.highlighted) << step.what;
    }
    // InitData was given 5 for level s1, so the label shows the number passed in and not one taken
    // from the id.
    EXPECT_EQ(Num(item).m_NumTxt->text, "5");
}

} // namespace
