#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A position (value, 0 to 1) and a handle size (size, the visible fraction), shown by the
// handle's anchors inside its parent's rectangle.
class Scrollbar : public Component {
public:
    bool interactable = true;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    // Written by content; code sets them through SetValue and SetSize.
    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0; // 0: continuous
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    // Clamps to 0..1 and snaps to the steps; invokes the list only when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    void SetSize(float newSize);

    void Awake() override { Refresh(); }
    void Refresh();

private:
    float ClampValue(float v) const;
    void UpdateVisuals();
};

} // namespace engine
