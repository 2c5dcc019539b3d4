#pragma once

#include "engine/core/Component.h"

class DragDataInfo;

// A drop target. This base accepts every drop and does nothing with it.
class DropComponent : public engine::Component {
public:
    virtual bool DropJudge(DragDataInfo& dragDataInfo);
    // Called only after DropJudge said yes.
    virtual void OnDrop(DragDataInfo& dragDataInfo);

    static void Register();
};
