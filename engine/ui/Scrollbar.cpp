/*
 * Turns a scrollbar's value and size into the anchors of its handle. The setters clamp their
 * input, store it and then place the handle. SetValue alone also tells the listeners, and does so
 * last, so that a listener sees the handle already moved.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Clamp01(float v) {
    return std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
}
float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

float Scrollbar::ClampValue(float v) const {
    v = Clamp01(v);
    // With 5 steps the stops lie 0.25 apart: 0.6 becomes round(2.4) / 4 = 0.5. One step would
    // divide by zero, so it counts as continuous.
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    return v;
}

void Scrollbar::SetValue(float newValue) {
    newValue = ClampValue(newValue);
    if (newValue == value) return;
    value = newValue;
    UpdateVisuals();
    onValueChanged.Invoke(value);
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    value = ClampValue(newValue);
    UpdateVisuals();
}

void Scrollbar::SetSize(float newSize) {
    size = Clamp01(newSize);
    UpdateVisuals();
}

void Scrollbar::Refresh() {
    size = Clamp01(size);
    SetValueWithoutNotify(value);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis =
        direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0 : 1;
    const bool reversed =
        direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    // The handle travels only over the part of the track it does not cover: value 0.5 and size 0.2
    // give 0.4, so the anchors are 0.4 and 0.6.
    const float movement = value * (1 - size);
    handle->SyncWithAncestors();
    Vec2 min = handle->anchorMin, max = handle->anchorMax;
    Along(min, axis) = reversed ? 1 - movement - size : movement;
    Along(max, axis) = reversed ? 1 - movement : movement + size;
    handle->anchorMin = min;
    handle->anchorMax = max;
    handle->Sync();
}

} // namespace engine
