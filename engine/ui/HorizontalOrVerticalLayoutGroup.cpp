/*
 * Places children one after another along one axis, with a single routine for rows and columns.
 * Settings and sizes are read as main and cross by axis_, and turned back into x and y only when a
 * child is placed. The first pass measures the children and the space they need; the second gives
 * each a slot, including its share of any surplus, and aligns it across.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {
float Along(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

void HorizontalOrVerticalLayoutGroup::Arrange(const UiRect& area,
                                              const std::vector<RectTransform*>& children) {
    if (children.empty()) return;
    const int cross = 1 - axis_;
    const bool controlMain = axis_ == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = axis_ == 0 ? childControlHeight : childControlWidth;
    const bool expandMain = axis_ == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = axis_ == 0 ? childForceExpandHeight : childForceExpandWidth;
    const Vec2 inner{area.width - static_cast<float>(padding.horizontal()),
                     area.height - static_cast<float>(padding.vertical())};

    sizes_.clear();
    float required = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        const Vec2 size =
            controlMain ? PreferredSize(*child) : Vec2{child->rect().width, child->rect().height};
        // Stored by child index, not by placement order, so the second pass finds the right size
        // when it runs in reverse.
        sizes_.push_back(Along(size, axis_));
        required += sizes_.back();
    }
    const float surplus = Along(inner, axis_) - required;
    const bool spread = expandMain && surplus > 0;
    // Three children of 80 without spacing in an inner width of 300 leave 60, so each share is 20.
    // A shortage is not shared out: the children keep their sizes and run over.
    const float share = spread ? surplus / static_cast<float>(children.size()) : 0;

    // Shares use up the whole inner length, so a spread line starts right at the padding;
    // otherwise the block is aligned as a whole.
    float position = spread ? static_cast<float>(axis_ == 0 ? padding.left : padding.top)
                            : StartOffset(axis_, required, area);
    const float crossStart = static_cast<float>(cross == 0 ? padding.left : padding.top);
    for (std::size_t n = 0; n < children.size(); ++n) {
        const std::size_t i = reverseArrangement ? children.size() - 1 - n : n;
        RectTransform& child = *children[i];
        // A controlled child grows by its share, here from 80 to 100. An uncontrolled one stays at
        // 80 in its slot of 100, and an alignment fraction of 0.5 moves it 10 into the slot.
        const float size = sizes_[i] + (controlMain ? share : 0);
        const float slot = sizes_[i] + share;
        const float inSlot = (slot - size) * AnchorFraction(childAlignment, axis_);

        const Vec2 current{child.rect().width, child.rect().height};
        float crossSize = Along(current, cross);
        if (controlCross) crossSize = expandCross ? Along(inner, cross) : Along(PreferredSize(child), cross);
        const float crossPos =
            crossStart + (Along(inner, cross) - crossSize) * AnchorFraction(childAlignment, cross);

        if (axis_ == 0)
            PlaceChild(child, position + inSlot, crossPos, size, crossSize);
        else
            PlaceChild(child, crossPos, position + inSlot, crossSize, size);
        position += slot + spacing;
    }
}

} // namespace engine
