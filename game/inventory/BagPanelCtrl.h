#pragma once

#include "game/core/BagItemCombineVoCfgMgr.h"
#include "game/core/BagItemVo.h"
#include "game/core/BagItemVoCfgMgr.h"
#include "game/inventory/BagItem.h"
#include "game/inventory/BagPanel.h"

#include "framework/core/TLEventEntry.h"
#include "framework/ui/TLUICtrlTemplate.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

// The bag's controller. Items arrive by event: each new one waits in a queue for its close-up
// to be confirmed, then piles onto its kind or gets a view of its own, and completes any
// combination it is part of. A piece dragged out is used up or comes back when the drag ends.
// Listens for the whole run; the bag's contents last as long as its view (one level).
class BagPanelCtrl : public TLUICtrlTemplate<BagPanel> {
public:
    explicit BagPanelCtrl(TLUIVo vo);

    // Pieces of the item in the bag (a dragged piece excluded); 0 when it has no view.
    std::int32_t PileOf(std::int32_t itemID) const;
    BagItem* ItemOf(std::int32_t itemID) const;
    std::size_t ItemCount() const { return m_Items.size(); }
    std::size_t QueueLength() const { return m_queue.size(); }
    bool IsShowing() const { return m_IsShowing; }
    BagItem* DraggedItem() const { return m_DragItem.Get(); }

    // The item and combination tables to read instead of the game's (tests: the game's load
    // once per process). Both must outlive the controller's use of them.
    void UseTables(const BagItemVoCfgMgr& items, const BagItemCombineVoCfgMgr& combines) {
        m_itemTable = &items;
        m_combineTable = &combines;
    }

protected:
    void created() override;
    void destoryed() override;

private:
    void subscribe();
    void warnMissingFields(const BagPanel& view) const;

    void onPickUpItem(const std::string& tag, TLEventArgs args);
    void onDVAddItem(const std::string& tag, TLEventArgs args);
    void onBagAddItem(const std::string& tag, TLEventArgs args);
    void onDeleteItem(const std::string& tag, TLEventArgs args);
    void onBagDragItem(const std::string& tag, TLEventArgs args);
    void onBagItemDrop(const std::string& tag, TLEventArgs args);

    // The table's record of the event's item, copied into the queue; false (with a warning)
    // when there is no bag on screen or the table lacks the item.
    bool enqueue(const std::string& tag, TLEventArgs args);
    void startQueueRoutine();
    void showNext();
    void putIntoBag(const std::shared_ptr<BagItemVo>& record);
    BagItem* makeItemView(const std::shared_ptr<BagItemVo>& record);
    void combine(const BagItemVo& record);
    void removeIfEmpty(BagItem& item);

    const BagItemVoCfgMgr& items() const { return m_itemTable ? *m_itemTable : BagItemVoCfgMgr::SP(); }
    const BagItemCombineVoCfgMgr& combines() const {
        return m_combineTable ? *m_combineTable : BagItemCombineVoCfgMgr::SP();
    }

    std::map<std::int32_t, engine::Ref<BagItem>> m_Items;
    std::deque<std::shared_ptr<BagItemVo>> m_queue;
    engine::Ref<BagItem> m_DragItem;
    bool m_IsShowing = false;
    const BagItemVoCfgMgr* m_itemTable = nullptr;           // not owning; null: the game's
    const BagItemCombineVoCfgMgr* m_combineTable = nullptr; // not owning; null: the game's
};
