#pragma once

#include "engine/render/TextStyle.h"

namespace engine {

// Where content sits inside a rectangle: the render layer's text alignment, so a UI text hands its
// alignment to the renderer as it is. Content files give the integer value.
using TextAnchor = TextAlignment;

// 0, 0.5 or 1 from the left (axis 0) or from the top (axis 1).
inline float AnchorFraction(TextAnchor anchor, int axis) {
    const int value = static_cast<int>(anchor);
    return static_cast<float>(axis == 0 ? value % 3 : value / 3) * 0.5f;
}

} // namespace engine
