#pragma once

namespace engine {

// Where content sits inside a rectangle; content files give the integer value.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 from the left (axis 0) or from the top (axis 1).
inline float AnchorFraction(TextAnchor anchor, int axis) {
    const int value = static_cast<int>(anchor);
    return static_cast<float>(axis == 0 ? value % 3 : value / 3) * 0.5f;
}

} // namespace engine
