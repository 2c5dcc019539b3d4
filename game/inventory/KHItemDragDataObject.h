#pragma once

#include "game/core/BagItemVo.h"

#include <memory>

// The payload of an item drag: the item (the bag's own copy) and the accepting target's verdict
// whether the dragged piece is used up.
struct KHItemDragDataObject {
    std::shared_ptr<BagItemVo> Vo;
    bool IsDelete = false;
};
