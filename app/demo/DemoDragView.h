#pragma once

#include "framework/drag/UIDragEntry.h"

namespace app {

// The dragged view of the input fixture: follows the finger, then reports how the drag ended
// and goes away.
class DemoDragView : public UIDragEntry {
public:
    void OnDrop(bool isDrop, DragDataInfo& dragDataInfo) override;
    void ForceDestroy() override;

    static void Register();

private:
    void Vanish();
};

} // namespace app
