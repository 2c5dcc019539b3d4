#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue (0 to 1 unless authored otherwise), shown by a fill
// rectangle stretched to the value and a handle placed at it.
class Slider : public Component {
public:
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Written by content; code sets it through SetValue so that listeners hear of it.
    float value = 0;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    // Clamps (and rounds for whole numbers); invokes the list only when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void Awake() override { Refresh(); }
    // Clamps an authored value silently and places the fill and handle.
    void Refresh();

private:
    float ClampValue(float v) const;
    void UpdateVisuals();
};

} // namespace engine
