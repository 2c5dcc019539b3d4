/*
 * Takes items from events into the bag. A pick-up copies the table's record into m_queue; showNext
 * opens the close-up for the head but leaves it queued, and BagAddItem removes it, puts it into
 * the bag, tries its combination and asks for the next turn a frame later. A combination's result
 * goes through the same queue. m_Items finds an item's view by id, m_DragItem marks the item with
 * a piece out, and m_IsShowing stays set from the first close-up until a turn finds the queue
 * empty.
 */
#include "game/inventory/BagPanelCtrl.h"

#include "game/core/KHEvent.h"
#include "game/core/KHUIConfig.h"
#include "game/core/RaiseEvent.h"

#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

namespace {

std::string ItemName(std::int32_t id) {
    return "item " + std::to_string(id);
}

// A "bag" trace entry: what happened to which item, and how many pieces of it are left.
void TraceBag(const char* action, const BagItemVo& item, std::int32_t count) {
    if (!engine::Trace::Enabled()) return;
    engine::Trace::Emit("bag",
                        {{"action", action}, {"item", item.ID}, {"name", item.IconUrl}, {"count", count}});
}

} // namespace

BagPanelCtrl::BagPanelCtrl(TLUIVo vo) : TLUICtrlTemplate<BagPanel>(std::move(vo)) {
    subscribe();
}

void BagPanelCtrl::subscribe() {
    TLEventManager* bus = TLEventManager::SP;
    // Subscribing happens only in the constructor, so the event manager must exist by then or this
    // controller hears nothing.
    if (!bus) return;
    // Wraps a member function as a listener. The wrapper holds a plain `this`, so the controller
    // must outlive its subscriptions.
    auto bind = [this](void (BagPanelCtrl::*handler)(const std::string&, TLEventArgs)) {
        return [this, handler](const std::string& tag, TLEventArgs args) { (this->*handler)(tag, args); };
    };
    bus->AddEvent(KHEvent::PickUpItem, bind(&BagPanelCtrl::onPickUpItem), this);
    bus->AddEvent(KHEvent::DVAddItem, bind(&BagPanelCtrl::onDVAddItem), this);
    bus->AddEvent(KHEvent::BagAddItem, bind(&BagPanelCtrl::onBagAddItem), this);
    bus->AddEvent(KHEvent::DeleteItem, bind(&BagPanelCtrl::onDeleteItem), this);
    bus->AddEvent(KHEvent::BagDragItem, bind(&BagPanelCtrl::onBagDragItem), this);
    bus->AddEvent(KHEvent::BagItemDrop, bind(&BagPanelCtrl::onBagItemDrop), this);
}

std::int32_t BagPanelCtrl::PileOf(std::int32_t itemID) const {
    const BagItem* item = ItemOf(itemID);
    return item ? item->PileNum() : 0;
}

BagItem* BagPanelCtrl::ItemOf(std::int32_t itemID) const {
    const auto found = m_Items.find(itemID);
    return found == m_Items.end() ? nullptr : found->second.Get();
}

void BagPanelCtrl::created() {
    warnMissingFields(*m_view.Get());
}

void BagPanelCtrl::destoryed() {
    // The item views go with the view.
    m_DragItem.Reset();
    // Left set, this would make onPickUpItem only queue items in the next level, with no turn
    // running to show them.
    m_IsShowing = false;
    m_Items.clear();
    m_queue.clear();
}

void BagPanelCtrl::warnMissingFields(const BagPanel& view) const {
    const std::string where = "'" + view.gameObject().Path() + "' (BagPanel)";
    if (!view.ScrollView)
        engine::Log::Warning(where + " has no 'ScrollView': items picked up can't be shown in the bag");
    else if (!view.ScrollView->content)
        engine::Log::Warning(where +
                             ": its scroll view has no 'content': items picked up can't be shown in the bag");
    if (!engine::Resources::Exists(view.BagItemPrefab))
        engine::Log::Warning(where + ": 'BagItemPrefab' names '" + view.BagItemPrefab +
                             "', which is no template: items picked up can't be shown in the bag");
}

// Checks the argument, then the view, then the table, and queues nothing unless all three are
// there. The same id may be queued more than once; each entry is one piece.
bool BagPanelCtrl::enqueue(const std::string& tag, TLEventArgs args) {
    if (args.empty() || args[0].GetKind() != engine::Variant::Kind::Int) {
        engine::Log::Warning("Bag: \"" + tag + "\" without an item id; ignored");
        return false;
    }
    const std::int32_t id = args[0].AsInt();
    if (!IsUILoaded()) {
        engine::Log::Warning("Bag: \"" + tag + "\" for " + ItemName(id) +
                             " while no bag is on screen; ignored");
        return false;
    }
    const auto record = items().GetConfig(id);
    if (!record) {
        engine::Log::Warning("Bag: \"" + tag + "\" names " + ItemName(id) + ", which " +
                             std::string(BagItemVoCfgMgr::TableName) + " lacks; ignored");
        return false;
    }
    // A copy goes into the queue, since the bag's item view later keeps this record as its own.
    m_queue.push_back(record->Clone());
    return true;
}

void BagPanelCtrl::onPickUpItem(const std::string& tag, TLEventArgs args) {
    // During a run of close-ups the item is only queued; the turn after the next confirmation
    // reaches it.
    if (enqueue(tag, args) && !m_IsShowing) startQueueRoutine();
}

void BagPanelCtrl::onDVAddItem(const std::string& tag, TLEventArgs args) {
    // With the queue empty and no close-up running, the item goes into the bag without one. During
    // a run it waits in the queue and gets a close-up like the others.
    if (enqueue(tag, args) && !m_IsShowing) RaiseEvent(KHEvent::BagAddItem);
}

void BagPanelCtrl::startQueueRoutine() {
    // Two requests within one frame share one turn: the queue's head opens once.
    if (BagPanel* view = m_view.Get())
        view->AfterOneFrame(engine::Delegate<void()>::Bind<&BagPanelCtrl::showNext>(this));
}

void BagPanelCtrl::showNext() {
    // The flag falls here, a frame after the last item went in. A pick-up within that frame still
    // sees it set and only queues its item, which this turn then finds.
    if (m_queue.empty()) {
        m_IsShowing = false;
        return;
    }
    m_IsShowing = true;
    // The record goes first because the close-up reads it when it is shown. It stays at the head
    // until BagAddItem removes it.
    RaiseEvent(TLUIEvent::UIUserData, KHUIConfig::BagItemPanel,
               engine::Variant::Record<BagItemVo>(m_queue.front()));
    RaiseEvent(TLUIEvent::UIShow, KHUIConfig::BagItemPanel);
}

void BagPanelCtrl::onBagAddItem(const std::string& /*tag*/, TLEventArgs /*args*/) {
    // A confirmation with nothing queued has no effect.
    if (m_queue.empty()) return;
    // This pointer keeps the record alive after pop_front, for the two steps that follow.
    const std::shared_ptr<BagItemVo> record = m_queue.front();
    m_queue.pop_front();
    putIntoBag(record);
    // Comes after putIntoBag so that the new piece counts towards the recipe.
    if (record->IsCanCombine) combine(*record);
    startQueueRoutine();
}

// The first piece makes a view whatever the pile settings say. After that the limit counts: with
// NumPile 3 and two pieces held, 2 + 1 passes and makes three; the next one gives 4 > 3 and is
// dropped.
void BagPanelCtrl::putIntoBag(const std::shared_ptr<BagItemVo>& record) {
    BagItem* item = ItemOf(record->ID);
    if (!item) {
        if ((item = makeItemView(record))) TraceBag("added", *record, item->PileNum());
        return;
    }
    // A second piece of an item that does not pile, or one past its pile limit, is dropped.
    if (!record->IsPile || item->PileNum() + 1 > record->NumPile) return;
    item->PileNum(item->PileNum() + 1);
    // Its last piece may be out on a drag: the piece that came in shows in the bag.
    item->gameObject().SetActive(true);
    TraceBag("piled", *record, item->PileNum());
}

// Gives null when no view can be made; the item has then already left the queue and does not enter
// the bag. Only a finished view is put into m_Items.
BagItem* BagPanelCtrl::makeItemView(const std::shared_ptr<BagItemVo>& record) {
    BagPanel* view = m_view.Get();
    engine::GameObject* parent = view ? view->ItemParent() : nullptr;
    engine::World* world = engine::World::Current();
    if (!parent || !world) return nullptr; // warned about when the bag was made
    engine::GameObject* object = world->Instantiate(view->BagItemPrefab, parent);
    auto* item = object ? object->GetComponent<BagItem>() : nullptr;
    if (!item) {
        engine::Log::Warning("Bag: template '" + view->BagItemPrefab + "' has no BagItem on its root; " +
                             ItemName(record->ID) + " can't be shown");
        // Otherwise an object that m_Items does not know would stay in the row.
        if (object) world->Destroy(*object);
        return nullptr;
    }
    // Named after its icon, so that scripts and tools can point at "Content/Key".
    if (!record->IconUrl.empty()) object->SetName(record->IconUrl);
    // Init also sets the count to 1, the piece that caused this view.
    item->Init(record);
    m_Items[record->ID] = engine::Ref<BagItem>(item);
    return item;
}

// Looks up the recipe row by the record's CombineItemID and checks everything before it takes a
// piece, so an early return leaves the bag as it was.
void BagPanelCtrl::combine(const BagItemVo& record) {
    const std::string table(BagItemCombineVoCfgMgr::TableName);
    const auto recipe = combines().GetConfig(record.CombineItemID);
    if (!recipe) {
        engine::Log::Warning("Bag: " + ItemName(record.ID) + " combines by row " +
                             std::to_string(record.CombineItemID) + ", which " + table + " lacks");
        return;
    }
    const std::string row = table + " row " + std::to_string(recipe->ID);
    // The loops below use one index for both lists, so their lengths must match.
    if (recipe->Items.size() != recipe->ItemNums.size()) {
        engine::Log::Warning("Bag: " + row + " lists " + std::to_string(recipe->Items.size()) +
                             " items but " + std::to_string(recipe->ItemNums.size()) +
                             " numbers; it makes nothing");
        return;
    }
    // Looked up before the parts are taken, so that a result the table lacks does not cost the
    // player any pieces.
    const auto result = items().GetConfig(recipe->ItemID);
    if (!result) {
        engine::Log::Warning("Bag: " + row + " makes " + ItemName(recipe->ItemID) + ", which " +
                             std::string(BagItemVoCfgMgr::TableName) + " lacks; nothing is combined");
        return;
    }
    // The test comes before the decrement, so two parts are visited as 1, then 0, and the unsigned
    // index stays in range. This pass only reads: one part missing or short ends the attempt.
    for (std::size_t i = recipe->Items.size(); i-- > 0;) {
        const BagItem* part = ItemOf(recipe->Items[i]);
        if (!part || part->PileNum() < recipe->ItemNums[i]) return;
    }
    for (std::size_t i = recipe->Items.size(); i-- > 0;) {
        BagItem* part = ItemOf(recipe->Items[i]);
        // For a recipe of two pieces of one item and one of another, a bag holding three and one
        // keeps one of the first and loses the second's view.
        part->PileNum(part->PileNum() - recipe->ItemNums[i]);
        removeIfEmpty(*part);
    }
    TraceBag("combined", *result, 0);
    // The result gets its own close-up and enters the bag from there, where it may complete a
    // further combination. That is why the trace above counts 0.
    m_queue.push_back(result->Clone());
}

// Takes one piece of the item away, or all of them when the second argument is true. An item
// without a view is ignored.
void BagPanelCtrl::onDeleteItem(const std::string& tag, TLEventArgs args) {
    if (args.empty() || args[0].GetKind() != engine::Variant::Kind::Int) {
        engine::Log::Warning("Bag: \"" + tag + "\" without an item id; ignored");
        return;
    }
    BagItem* item = ItemOf(args[0].AsInt());
    if (!item) return;
    const bool all = args.size() > 1 && args[1].AsBool();
    // The dragged piece left the count when the drag began. With three held and one out the count
    // is 2, and deleting the dragged one leaves it at 2.
    const bool dragged = m_DragItem.Get() == item;
    // Ends the drag for the bag, so that a BagItemDrop arriving later finds no item and gives no
    // piece back.
    if (dragged) m_DragItem.Reset();
    if (all)
        item->PileNum(0);
    else if (!dragged) // the dragged piece is the one that goes
        item->PileNum(item->PileNum() - 1);
    removeIfEmpty(*item);
}

void BagPanelCtrl::onBagDragItem(const std::string& /*tag*/, TLEventArgs args) {
    auto* item = args.empty() ? nullptr : dynamic_cast<BagItem*>(args[0].AsObject().Get());
    if (!item) return;
    m_DragItem = engine::Ref<BagItem>(item);
    // Lowered at the start of the drag, so PileOf and combinations do not count the piece that is
    // out.
    item->PileNum(item->PileNum() - 1);
    item->State(1);
    // Hidden, still registered: a refused drop brings it back.
    if (item->PileNum() == 0) item->gameObject().SetActive(false);
}

void BagPanelCtrl::onBagItemDrop(const std::string& /*tag*/, TLEventArgs args) {
    BagItem* item = m_DragItem.Get();
    // Cleared at once, so a second drop event for the same drag cannot return the piece twice.
    m_DragItem.Reset();
    if (!item) return;
    item->State(0);
    // A drop event without an argument counts as refused.
    const bool used = !args.empty() && args[0].AsBool();
    if (used) {
        // A single piece has count 0 during its drag: used, its view is removed here; refused, it
        // goes back to 1 and shows again. With two held, a used piece leaves 1 and the view stays.
        removeIfEmpty(*item);
        return;
    }
    item->PileNum(item->PileNum() + 1);
    item->gameObject().SetActive(true);
}

// Does nothing while pieces are left. Otherwise the item must not be used after this call, because
// its view is destroyed.
void BagPanelCtrl::removeIfEmpty(BagItem& item) {
    if (item.PileNum() != 0) return;
    if (item.Vo()) TraceBag("removed", *item.Vo(), 0);
    if (m_DragItem.Get() == &item) m_DragItem.Reset();
    // The id is read from the item itself, so the entry has to go before the item is destroyed.
    m_Items.erase(item.ID());
    item.Destroy();
}
