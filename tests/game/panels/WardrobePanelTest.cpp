/*
 * Drives the wardrobe panel as a player would and checks which tab shows and what taking the
 * hidden item sets off. Both tests play level s1, show the panel and go through Choose, which
 * clicks an entry of the open dropdown; the visible tabs are then read back by name. The panel has
 * to be shown before the helpers are used, because they reach its view through the controller.
 */
#include "PanelTestSupport.h"

#include "game/levels/DVWardrobeItem.h"
#include "game/levels/DVWardrobePanelCtrl.h"

#include "engine/events/PointerEventData.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"

namespace {

using panel_test::Active;
using panel_test::PanelTest;

class WardrobePanelTest : public PanelTest {
protected:
    static DVWardrobePanel& View() { return *Ctrl<DVWardrobePanelCtrl>(KHUIConfig::WardrobePanel).View(); }
    // The names of the tabs shown.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& tab : View().panel->tagsPanel)
            if (Active(tab.Get())) names.push_back(tab->gameObject().Name());
        return names;
    }
    // The list is opened first, since the entries are looked up under it. The click goes to the
    // entry itself, so the choice takes the route of a tap and not of a write to value: Choose(2)
    // clicks Item2.
    static void Choose(std::int32_t option) {
        engine::Dropdown& dropdown = *View().dropdown;
        dropdown.Show();
        engine::PointerEventData tap;
        dropdown.List()
            ->FindChild("Item" + std::to_string(option))
            ->GetComponent<engine::DropdownItem>()
            ->OnPointerClick(tap);
    }
};

TEST_F(WardrobePanelTest, TheDropdownChoosesTheTabAndEachOpeningStartsOnTheFirst) {
    Play("s1");
    Show(KHUIConfig::WardrobePanel);
    ASSERT_TRUE(OnScreen(KHUIConfig::WardrobePanel));
    EXPECT_EQ(View().panel->tagsPanel.size(), 4u);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Hats"});

    Choose(2);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Shoes"});
    // The four tabs have the indexes 0 to 3, so 7 matches none of them.
    View().panel->ChangeDisplayPanel(7);
    EXPECT_TRUE(Shown().empty()) << "a choice beyond the tabs shows none";

    View().okBtn->Press();
    EXPECT_FALSE(OnScreen(KHUIConfig::WardrobePanel));
    Show(KHUIConfig::WardrobePanel);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Hats"});
    EXPECT_EQ(View().dropdown->value, 0) << "the caption names the tab that shows";
}

TEST_F(WardrobePanelTest, TakingTheHiddenItemPutsItInTheBagAndThePanelGoesWithTheLevel) {
    std::vector<std::int32_t> picked;
    // The token by which the handler is removed at the end. The handler writes to the local vector
    // by reference, so it must not outlive this test.
    const TLIdentity owner;
    TLEventManager::SP->AddEvent(
        KHEvent::PickUpItem,
        [&picked](const std::string&, TLEventArgs args) { picked.push_back(args[0].AsInt()); }, &owner);
    Play("s1");
    Show(KHUIConfig::WardrobePanel);
    Choose(2);
    engine::GameObject* key =
        View().panel->tagsPanel[2]->gameObject().FindChild("Viewport/Content/Shelf2/BrassKey2");
    ASSERT_NE(key, nullptr);
    engine::PointerEventData tap;
    key->GetComponent<DVWardrobeItem>()->OnPointerClick(tap);
    EXPECT_EQ(picked, std::vector<std::int32_t>{4001});
    EXPECT_FALSE(key->ActiveSelf());
    EXPECT_FALSE(OnScreen(KHUIConfig::WardrobePanel)) << "closed, so that the close-up shows";
    TLEventManager::SP->RemoveAllEvent(&owner);
}

} // namespace
