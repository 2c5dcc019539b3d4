#pragma once

#include "framework/drag/UIDragEntry.h"

// The view of an item being dragged out of the bag: the item's icon under the finger. It tells
// the bag how the drag ended and goes away.
class KHItemDragEntry : public UIDragEntry {
public:
    // `data` is the item's record (std::shared_ptr<BagItemVo>): its icon at its own size.
    void BeginDrag(const std::any& data) override;
    // Raises "BagItemDrop" with the payload's verdict: a drop nobody accepted returns the piece.
    void OnDrop(bool isDrop, DragDataInfo& dragDataInfo) override;
    // Called off (a win or a loss): the view goes, the piece does not come back.
    void ForceDestroy() override;

    static void Register();

private:
    void destroyView();
};
