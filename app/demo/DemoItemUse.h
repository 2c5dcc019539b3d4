#pragma once

#include "framework/drag/DragDataInfo.h"

#include "engine/core/Component.h"

namespace app {

// Takes items dropped on its object the way a level script's drop action does: it joins the
// object's item drop target, logs "NAME used ITEM" and says whether the piece is used up.
class DemoItemUse : public engine::Component {
public:
    bool m_Consume = true;

    void Awake() override;
    void OnDestroy() override;
    void OnItemDropped(DragDataInfo& dragDataInfo);

    static void Register();
};

} // namespace app
