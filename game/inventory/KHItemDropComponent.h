#pragma once

#include "framework/drag/DragDataInfo.h"
#include "framework/drag/DropComponent.h"
#include "framework/input/ITLRaycastFilter.h"

#include "engine/core/Delegate.h"
#include "engine/core/MulticastDelegate.h"

#include <string_view>

// A scene object that accepts dragged items by its name (the item's UseTarget) and hands each
// accepted drop to the level script's handlers. While RaycasetValid is false the scene raycaster
// passes through it, so a target whose state is not active cannot be hit at all.
class KHItemDropComponent : public DropComponent, public ITLRaycastFilter {
public:
    using DropHandler = engine::Delegate<void(DragDataInfo&)>;

    bool RaycasetValid = true;
    engine::MulticastDelegate<DragDataInfo&> OnDropHandle;

    // The target on `go`, added first when it has none.
    static KHItemDropComponent& Get(engine::GameObject& go);

    bool DropJudge(DragDataInfo& dragDataInfo) override;
    void OnDrop(DragDataInfo& dragDataInfo) override;
    bool IsRaycastValid() override { return RaycasetValid; }

    static void Register();
};
