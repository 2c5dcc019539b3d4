#pragma once

#include "engine/core/Ref.h"

#include <any>

class DragEntryComponent;

// One drag: the view that follows the finger and the source's payload for the drop target.
// Shared, so that whoever resolves a drop can keep it alive while callbacks end or replace it.
class DragDataInfo {
public:
    engine::Ref<DragEntryComponent> DragEntry;
    std::any Data;

    // The payload as a T, or null when it holds something else (or nothing).
    template <class T> T* DataAs() { return std::any_cast<T>(&Data); }
    template <class T> const T* DataAs() const { return std::any_cast<T>(&Data); }
};
