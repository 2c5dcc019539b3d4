#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

// Where text sits in its box, as rows top to bottom and columns left to right.
enum class TextAlignment {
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

// How a piece of text is drawn. Sizes are in reference pixels (100 make one world unit).
struct TextStyle {
    std::string font; // empty: the default Latin face; CJK falls back to the CJK face either way
    int fontSize = 24;
    Color color{};
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = false; // break lines to fit `width`
    float width = 0;   // the box width for wrapping and horizontal alignment; 0: as wide as the text
    float lineSpacing = 1;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;

    // 0, 1 or 2 for left, centre, right (and top, middle, bottom).
    int Column() const { return static_cast<int>(alignment) % 3; }
    int Row() const { return static_cast<int>(alignment) / 3; }
};

} // namespace engine
