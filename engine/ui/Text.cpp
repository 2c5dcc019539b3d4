/*
 * Measures a label and breaks it into lines, working on UTF-8 bytes but cutting only between code
 * points. The preferred sizes are cached in measured_, which Measurements empties when an input
 * differs. The height counts the lines that BreakLines yields for the current rectangle, and
 * BreakLines asks FittingPrefix how much of a paragraph fits on each line.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextMeasurer.h"

#include <algorithm>

namespace engine {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so skipping them lands on the next lead byte or
// the end. `i` must be inside `s`.
std::size_t NextCodePoint(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

} // namespace

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    SetVerticesDirty();
}

Text::Measured& Text::Measurements() const {
    const TextMeasurer* measurer = &TextMeasurer::Current();
    Measured& m = measured_;
    // The fresh Measured has hasWidth and hasLines false, so each size is worked out again when it
    // is next asked for. Comparing the measurer drops sizes taken before another one was
    // installed.
    if (m.measurer != measurer || m.fontSize != fontSize || m.overflow != horizontalOverflow ||
        m.font != font || m.text != text) {
        m = Measured{};
        m.text = text;
        m.font = font;
        m.fontSize = fontSize;
        m.overflow = horizontalOverflow;
        m.measurer = measurer;
    }
    return m;
}

float Text::preferredWidth() const {
    Measured& m = Measurements();
    if (m.hasWidth) return m.width;
    const TextMeasurer& measure = *m.measurer;
    float widest = 0;
    std::string_view rest = text;
    while (true) {
        const std::size_t end = rest.find('\n');
        widest = std::max(widest, measure.Width(rest.substr(0, end), font, fontSize));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    m.hasWidth = true;
    m.width = widest;
    return widest;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float wrapWidth = rt ? rt->rect().width : 0;
    Measured& m = Measurements();
    // The wrap width is checked here and not in Measurements, so resizing the rectangle recounts
    // the lines but keeps the cached preferred width.
    if (!m.hasLines || m.wrapWidth != wrapWidth) {
        // Reused between calls to save allocations. Only the number of lines is kept, as the views
        // would dangle once the text changes.
        thread_local std::vector<std::string_view> lines;
        lines.clear();
        BreakLines(wrapWidth, lines);
        m.hasLines = true;
        m.wrapWidth = wrapWidth;
        m.lines = lines.size();
    }
    return static_cast<float>(m.lines) * m.measurer->LineHeight(font, fontSize) * lineSpacing;
}

namespace {

// The first code point boundary at or after `i`.
std::size_t BoundaryFrom(std::string_view s, std::size_t i) {
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return std::min(i, s.size());
}

// The longest prefix of whole code points no wider than `width` (all of `s` when it fits), found
// by doubling and then halving: each line costs a few measurements of about its own length,
// never one of the whole remaining paragraph.
std::size_t FittingPrefix(std::string_view s, float width, const TextMeasurer& measure, std::string_view font,
                          int fontSize) {
    const auto fits = [&](std::size_t end) {
        return measure.Width(s.substr(0, end), font, fontSize) <= width;
    };
    // `good` is a length that fits (or 0) and `bad` one that does not. If 40 single-byte
    // characters fit, the probes are 16 (fits) and 48 (too wide), and the halving then closes in
    // on 40.
    std::size_t good = 0, bad = 0;
    for (std::size_t step = 16;; step *= 2) {
        const std::size_t probe = BoundaryFrom(s, good + step);
        if (!fits(probe)) {
            bad = probe;
            break;
        }
        good = probe;
        if (good == s.size()) return good;
    }
    while (true) {
        std::size_t middle = BoundaryFrom(s, good + (bad - good) / 2);
        // Rounding up to a boundary keeps `middle` from falling inside a code point. When the
        // midpoint is `good` itself, stepping one code point on ensures progress; reaching `bad`
        // means nothing lies between them.
        if (middle <= good) middle = NextCodePoint(s, good);
        if (middle >= bad) return good;
        (fits(middle) ? good : bad) = middle;
    }
}

} // namespace

void Text::BreakLines(float width, std::vector<std::string_view>& out) const {
    const TextMeasurer& measure = TextMeasurer::Current();
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
    // Empty text still yields one empty line, and a line break at the very end yields an empty
    // last line.
    std::string_view rest = text;
    while (true) {
        const std::size_t end = rest.find('\n');
        std::string_view paragraph = rest.substr(0, end);
        while (wrap && !paragraph.empty()) {
            std::size_t fit = FittingPrefix(paragraph, width, measure, font, fontSize);
            if (fit == paragraph.size()) break;
            // Prefer to end the line at a space; a single code point wider than the line goes alone.
            const std::size_t space = fit == 0 ? std::string_view::npos : paragraph.rfind(' ', fit);
            if (fit == 0) fit = NextCodePoint(paragraph, 0);
            // The search includes the byte at `fit`, so in "ab cd" with room for two characters
            // the space at 2 keeps "ab" whole. A space at index 0 is not used, as it would make an
            // empty line.
            const std::size_t cut = space != std::string_view::npos && space > 0 ? space : fit;
            out.push_back(paragraph.substr(0, cut));
            paragraph.remove_prefix(cut);
            while (!paragraph.empty() && paragraph.front() == ' ')
                paragraph.remove_prefix(1);
        }
        out.push_back(paragraph);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}

} // namespace engine
