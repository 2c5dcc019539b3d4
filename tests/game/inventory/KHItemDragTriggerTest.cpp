/*
 * Drives a bag item's dragged view by hand and checks how it reacts. An item enters the bag
 * through the DVAddItem event and StartDrag builds its view; the hover tests then pass objects to
 * CheckRay and colliders to the trigger callbacks, so no finger or physics step is involved.
 * Animations collect in `entries` and error reports in `problems_`, both kept by the fixture, so
 * each is cleared just before the steps it is read for.
 */
#include "BagFixture.h"

#include "game/inventory/BagItem.h"
#include "game/inventory/KHItemDragEntry.h"
#include "game/inventory/KHItemDragTriggerAnimate.h"

#include "framework/drag/DragDataInfo.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

namespace bag_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int32_t kKey = 1001, kWhole = 1004;

// An item's dragged view made the way the bag makes it, and named objects to point at.
class KHItemDragTriggerTest : public BagFixture {
protected:
    // Clearing `entries` after StartDrag leaves only what the test itself causes. The id must be
    // one that DVAddItem accepts, since the result of ItemOf is used unchecked.
    std::shared_ptr<DragDataInfo> Drag(std::int32_t id) {
        Raise("DVAddItem", {engine::Variant(id)});
        auto drag = Bag().ItemOf(id)->StartDrag();
        entries.clear();
        return drag;
    }
    static KHItemDragTriggerAnimate& Hover(DragDataInfo& drag) {
        return *drag.DragEntry->gameObject().GetComponent<KHItemDragTriggerAnimate>();
    }
    // The collider is there for the trigger callbacks; CheckRay is given the object itself.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject& object = world_->CreateGameObject(name);
        object.AddComponent<engine::BoxCollider2D>();
        return object;
    }
    static engine::Collider2D& Collider(engine::GameObject& object) {
        return *object.GetComponent<engine::Collider2D>();
    }
};

TEST_F(KHItemDragTriggerTest, TheRayLightsTheItemOverAnyPlaceItCanBeUsedAndOnceOnLeavingTheLast) {
    const auto drag = Drag(kWhole); // usable on Door and Lamp
    KHItemDragTriggerAnimate& hover = Hover(*drag);
    engine::GameObject &door = Object("Door"), &lamp = Object("Lamp"), &wall = Object("Wall");
    hover.CheckRay(&wall);
    EXPECT_THAT(entries, IsEmpty());
    hover.CheckRay(&door);
    hover.CheckRay(&lamp); // straight from one target onto the next
    hover.CheckRay(&lamp);
    // Door to Lamp without a gap must not give a Leave and a second Hover, and staying on Lamp
    // must add nothing.
    EXPECT_THAT(entries, ElementsAre("anim Hover"));
    EXPECT_TRUE(hover.IsExistent());
    hover.CheckRay(&wall);
    hover.CheckRay(nullptr);
    EXPECT_THAT(entries, ElementsAre("anim Hover", "anim Leave"));
    // The nullptr after the wall is a second miss in a row; it must not take the count below zero.
    EXPECT_EQ(hover.Count(), 0);
}

TEST_F(KHItemDragTriggerTest, ARayAndAColliderOverlapCountTwiceAndTheItemDimsWhenBothHaveEnded) {
    const auto drag = Drag(kWhole); // its Triggers: LampGlow
    KHItemDragTriggerAnimate& hover = Hover(*drag);
    engine::GameObject &door = Object("Door"), &glow = Object("LampGlow"), &other = Object("Curtain");
    hover.OnTriggerEnter2D(Collider(other));
    hover.OnTriggerExit2D(Collider(other));
    hover.OnTriggerExit2D(Collider(glow)); // an end without a beginning counts nothing
    EXPECT_THAT(entries, IsEmpty());
    hover.CheckRay(&door);
    hover.OnTriggerEnter2D(Collider(glow));
    EXPECT_EQ(hover.Count(), 2);
    hover.CheckRay(nullptr);
    EXPECT_THAT(entries, ElementsAre("anim Hover")) << "the overlap goes on";
    // IsExistent follows the ray alone: it is false here although the overlap with LampGlow still
    // keeps the item lit.
    EXPECT_FALSE(hover.IsExistent());
    hover.OnTriggerExit2D(Collider(glow));
    EXPECT_THAT(entries, ElementsAre("anim Hover", "anim Leave"));
}

TEST_F(KHItemDragTriggerTest, TheDraggedViewShowsTheItemsIcon) {
    struct Case {
        std::int32_t item;
        const char* icon;
        const char* iconObject; // where the icon is drawn, from the view
        float scale;
    };
    // The default view draws it itself; the custom one enlarges it on its first child.
    for (const Case& c : {Case{kKey, "Key", "", 1.0f}, Case{kWhole, "Whole", "Icon", 1.2f}}) {
        SCOPED_TRACE(c.icon);
        const auto drag = Drag(c.item);
        engine::GameObject& view = drag->DragEntry->gameObject();
        engine::GameObject* drawn = *c.iconObject ? view.FindChild(c.iconObject) : &view;
        // A missing child has to end the test here, because the lines below use `drawn` unchecked.
        ASSERT_NE(drawn, nullptr);
        const auto* image = drawn->GetComponent<engine::Image>();
        EXPECT_EQ(image->sprite.Get(), KHAtlasManager::SP().GetSprite(c.icon));
        EXPECT_EQ(image->rectTransform()->sizeDelta, (engine::Vec2{64, 64})) << "its native size";
        EXPECT_FLOAT_EQ(drawn->transform().localScale.x, c.scale);
        EXPECT_FALSE(image->raycastTarget) << "the view must not take the drop itself";
        // The first item's view is taken down before the next case starts a drag of its own.
        drag->DragEntry->ForceDestroy();
    }
}

TEST_F(KHItemDragTriggerTest, AViewThatCannotBeMadeLeavesTheItemInTheBag) {
    // A copy of the config row, so that the broken template name below never reaches the table
    // itself.
    auto row = std::make_shared<BagItemVo>(*Table<BagItemVoCfgMgr>("Configs/BagItemCfg").GetConfig(kKey));
    row->CustomPrefab = "Templates/Nowhere";
    Raise("DVAddItem", {engine::Variant(kKey)});
    BagItem& key = *Bag().ItemOf(kKey);
    // The item has to be in the bag first; Init then gives it the altered row in place of the one
    // it was added with.
    key.Init(row);
    // Drops earlier reports, so that back() below can only come from StartDrag.
    problems_.clear();
    EXPECT_EQ(key.StartDrag(), nullptr);
    ASSERT_FALSE(problems_.empty());
    EXPECT_THAT(problems_.back(),
                ::testing::HasSubstr("item 1001 can't be dragged: template 'Templates/Nowhere'"));
    // A failed drag takes nothing out: the pile still holds the one key, and the bag has no
    // dragged item on record.
    EXPECT_EQ(Bag().PileOf(kKey), 1);
    EXPECT_EQ(Bag().DraggedItem(), nullptr);
}

} // namespace
} // namespace bag_test
