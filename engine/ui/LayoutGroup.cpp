/*
 * Gathers the active children that have a RectTransform, in child order, and passes them with the
 * group's own rectangle to the subclass's Arrange, whose helpers for measuring, aligning and
 * placing are here.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

void LayoutGroup::SetLayout() {
    auto* self = ComponentCast<RectTransform>(&transform());
    if (!self) return;
    children_.clear();
    for (const auto& child : gameObject().Children())
        if (child->ActiveSelf())
            if (auto* rt = ComponentCast<RectTransform>(&child->transform())) children_.push_back(rt);
    Arrange(self->rect(), children_);
}

// Anchors go to the parent's top-left corner, and y is negated because rectangle space grows
// upwards. With pivot (0.5, 0.5), x 10, y 20 and size 100 by 40, the anchored position becomes
// (60, -40).
void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, float width, float height) const {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = {width, height};
    child.SetAnchoredPosition({x + width * child.pivot.x, -(y + height * (1 - child.pivot.y))});
}

float LayoutGroup::StartOffset(int axis, float required, const UiRect& area) const {
    const float available = axis == 0 ? area.width - static_cast<float>(padding.horizontal())
                                      : area.height - static_cast<float>(padding.vertical());
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + (available - required) * AnchorFraction(childAlignment, axis);
}

Vec2 LayoutGroup::PreferredSize(RectTransform& child) {
    if (const Text* text = child.gameObject().GetComponent<Text>(); text && text->Enabled())
        return {text->preferredWidth(), text->preferredHeight()};
    const UiRect r = child.rect();
    return {r.width, r.height};
}

} // namespace engine
