#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/BaseEventData.h"
#include "engine/events/RaycastResult.h"

#include <vector>

namespace engine {

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// One pointer (a finger or a mouse button) across frames: where it is, what it pressed,
// entered and drags, and the click it may become.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};

    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;    // set through SetPointerPress
    Ref<GameObject> rawPointerPress; // the object under the pointer at the press
    Ref<GameObject> pointerDrag;
    Ref<GameObject> lastPress; // pointerPress of the previous press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered; // entered objects, from the entered one up its ancestry

    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0; // unscaled seconds
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;
    Vec2 scrollDelta{};

    // Keeps lastPress as the previous press, which multi-click counting compares against.
    void SetPointerPress(GameObject* object) {
        if (pointerPress.Get() == object) return;
        lastPress = pointerPress;
        pointerPress = Ref<GameObject>(object);
    }

    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }
};

} // namespace engine
