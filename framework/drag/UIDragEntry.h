#pragma once

#include "framework/drag/DragEntryComponent.h"

// A dragged view inside a UI rectangle: it sits under the pointer in its parent's rectangle.
class UIDragEntry : public DragEntryComponent {
public:
    // Does nothing when the parent is no UI rectangle or the point cannot reach its plane.
    void MovePosition(const engine::Camera* camera, engine::Vec3 screenPosition) override;

    engine::Vec2 m_Pos{};

    static void Register();
};
