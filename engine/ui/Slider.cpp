#include "engine/ui/Slider.h"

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

} // namespace engine
