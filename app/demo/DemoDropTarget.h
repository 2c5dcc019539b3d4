#pragma once

#include "framework/drag/DropComponent.h"

#include <string>

namespace app {

// A drop target of the input fixture: takes only the drag whose payload is the name it
// accepts, and logs what it received.
class DemoDropTarget : public DropComponent {
public:
    std::string m_accepts;

    bool DropJudge(DragDataInfo& dragDataInfo) override;
    void OnDrop(DragDataInfo& dragDataInfo) override;

    static void Register();
};

} // namespace app
