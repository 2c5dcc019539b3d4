#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue (0 to 1 unless authored otherwise), shown by a fill
// rectangle stretched to the value and a handle placed at it. A press or a drag sets the value
// where the pointer is along the handle's (else the fill's) parent rectangle.
class Slider : public Component,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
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

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void SetFromPointer(const PointerEventData& eventData);
    RectTransform* TrackRect() const;
    float ClampValue(float v) const;
    void UpdateVisuals();
};

} // namespace engine
