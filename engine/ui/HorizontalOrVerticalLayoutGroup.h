#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines children up along one axis with spacing. With childControl the group sets children's
// sizes (their preferred size); with childForceExpand spare room is shared out among them (as
// size when it controls them, else as room around each).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}
    void Arrange(const UiRect& area, const std::vector<RectTransform*>& children) override;

private:
    int axis_;
    std::vector<float> sizes_; // per child along the main axis; keeps its capacity
};

} // namespace engine
