#pragma once

#include <memory>

class DragDataInfo;

// A draggable source: makes the dragged view and the payload when a drag starts.
class IDrag {
public:
    virtual ~IDrag() = default;
    // Null when the source cannot start a drag now.
    virtual std::shared_ptr<DragDataInfo> StartDrag() = 0;
};
