#pragma once

#include "framework/core/TLSingleton.h"

#include "engine/core/Math.h"

#include <functional>
#include <memory>

namespace engine {
class PointerEventData;
}

class DragDataInfo;
class DropComponent;

// Holds the one drag in progress: moves its view with the primary pointer every frame and, when
// touch 0 ends, drops it on whatever the input module last saw under that finger.
class DragManager : public TLSingleton<DragManager> {
public:
    // The pointer record of a finger, or null. Empty: the director's input module.
    using PointerLookup = std::function<engine::PointerEventData*(int fingerId)>;

    // Public so that tests can make their own; the game uses SP().
    DragManager() = default;
    DragManager(const DragManager&) = delete;
    DragManager& operator=(const DragManager&) = delete;

    // Registers the per-frame loop with TLSchedule::SP.
    void Init();
    // Replaces any drag in progress without telling its view; null leaves no drag in progress.
    void StartDrag(std::shared_ptr<DragDataInfo> dragDataInfo);
    // Calls the drag off: its view's ForceDestroy, no drop.
    void ForceDestroy();
    // Resolves the drop of the drag in progress under a finger; the drag stays in progress.
    void FindDropGo(int fingerId);

    bool IsDragging() const { return m_DragDataInfo != nullptr; }
    DragDataInfo* CurDragDataInfo() const { return m_DragDataInfo.get(); }

    // The scheduler's per-frame callback.
    void _onLoop(float dlt);

    void SetPointerLookup(PointerLookup lookup) { m_pointerLookup = std::move(lookup); }

private:
    engine::PointerEventData* CurPointerData(int fingerId) const;
    DropComponent* DropTargetUnder(int fingerId) const;
    static bool FirstTouchEnded();
    // On the phone the first touch is the primary pointer.
    static bool PrimaryPointerHeld(engine::Vec2& screenPosition);
    void MoveEntry(engine::Vec2 screenPosition) const;

    std::shared_ptr<DragDataInfo> m_DragDataInfo;
    PointerLookup m_pointerLookup;
};
