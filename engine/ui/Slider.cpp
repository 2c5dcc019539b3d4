/*
 * Keeps a slider's value within its limits and shows it through the anchors of a fill and a
 * handle. Each new value passes ClampValue before the parts are placed, and only SetValue invokes
 * the listeners. Presses and drags both end in SetFromPointer, which turns the screen point into a
 * fraction of the track and hands it to SetNormalizedValue, so pointer input notifies listeners
 * just as code does.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int AxisOf(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

// The limits may be authored in either order, while std::clamp needs the lower one first. NaN
// would pass through the clamp unchanged, so it is replaced by the low limit beforehand.
float Slider::ClampValue(float v) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    if (std::isnan(v)) v = low;
    v = std::clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float newValue) {
    newValue = ClampValue(newValue);
    if (newValue == value) return;
    value = newValue;
    UpdateVisuals();
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = ClampValue(newValue);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. A reversed range still works: from 10 to 0, value 2.5
    // gives -7.5 / -10 = 0.75.
    if (minValue == maxValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * normalized);
}

void Slider::Refresh() {
    SetValueWithoutNotify(value);
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SyncWithAncestors();
        Vec2 min = fill->anchorMin, max = fill->anchorMax;
        // Only the anchors along the slider's axis change. A reversed fill grows from the far end:
        // n = 0.3 spans 0.7 to 1.
        Along(min, axis) = Reversed(direction) ? 1 - n : 0;
        Along(max, axis) = Reversed(direction) ? 1 : n;
        fill->anchorMin = min;
        fill->anchorMax = max;
        fill->Sync();
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SyncWithAncestors();
        Vec2 min = handle->anchorMin, max = handle->anchorMax;
        Along(min, axis) = Along(max, axis) = Reversed(direction) ? 1 - n : n;
        handle->anchorMin = min;
        handle->anchorMax = max;
        handle->Sync();
    }
}

RectTransform* Slider::TrackRect() const {
    // The handle's parent wins over the fill's. A part without a parent rectangle is passed over,
    // and the slider's own rectangle is the last resort.
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (part)
            if (auto* parent = part->ParentRectTransform()) return parent;
    return ComponentCast<RectTransform>(&transform());
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !interactable || eventData.button != InputButton::Left) return;
    RectTransform* track = TrackRect();
    if (!track) return;
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *track, eventData.position, root ? root->EventCamera() : nullptr, local))
        return;
    const UiRect area = track->rect();
    const int axis = AxisOf(direction);
    const float length = axis == 0 ? area.width : area.height;
    if (length <= 0) return;
    // The rectangle's corner need not be the local origin: with x = -100 and width 200, local x 50
    // gives 150 / 200 = 0.75.
    const float along = axis == 0 ? (local.x - area.x) / length : (local.y - area.y) / length;
    const float n = std::clamp(along, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction) ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

// The value follows the finger from its first movement, not only past the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

} // namespace engine
