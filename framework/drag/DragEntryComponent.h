#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <any>

namespace engine {
class Camera;
}

class DragDataInfo;

// The dragged view. Every hook does nothing here; views override what they need.
class DragEntryComponent : public engine::Component {
public:
    virtual void BeginDrag(const std::any& data);
    // Screen position in pixels from the bottom-left corner, seen through `camera` (null: overlay).
    virtual void MovePosition(const engine::Camera* camera, engine::Vec3 screenPosition);
    // The drag ended with the finger lifted; isDrop tells whether a target accepted it.
    virtual void OnDrop(bool isDrop, DragDataInfo& dragDataInfo);
    // The drag was called off without a drop.
    virtual void ForceDestroy();

    static void Register();
};
