#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextMeasurer;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text label. The renderer draws it; sizes come from the installed TextMeasurer.
class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

    std::string text;
    std::string font; // empty: the renderer's default font
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;

    void SetText(std::string value);
    // Width of the widest line without wrapping.
    float preferredWidth() const;
    // Height of all lines, wrapped to the rectangle's width when wrapping is on.
    float preferredHeight() const;
    // The lines as drawn: explicit line breaks, and word wrapping at `width` when wrapping is
    // on (a word longer than the line is broken between code points). Views into `text`.
    void BreakLines(float width, std::vector<std::string_view>& out) const;

protected:
    void PopulateMesh(UiMesh&, const UiRect&) override {}

private:
    // What the sizes were measured from. Layout asks for them every frame; a long text must not be
    // measured again until its text, font or size changes. The fields are public, so the cache
    // compares them rather than trusting setters.
    struct Measured {
        std::string text, font;
        int fontSize = 0;
        HorizontalWrapMode overflow = HorizontalWrapMode::Wrap;
        const TextMeasurer* measurer = nullptr;
        bool hasWidth = false;
        float width = 0;
        bool hasLines = false;
        float wrapWidth = 0;
        std::size_t lines = 0;
    };
    // The cache, emptied first when what it was measured from has changed.
    Measured& Measurements() const;

    mutable Measured measured_;
};

} // namespace engine
