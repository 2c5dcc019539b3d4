#include "engine/ui/Text.h"

#include "engine/ui/TextMeasurer.h"

#include <algorithm>

namespace engine {

namespace {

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

float Text::preferredWidth() const {
    const TextMeasurer& measure = TextMeasurer::Current();
    float widest = 0;
    std::string_view rest = text;
    while (true) {
        const std::size_t end = rest.find('\n');
        widest = std::max(widest, measure.Width(rest.substr(0, end), font, fontSize));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return widest;
}

float Text::preferredHeight() const {
    thread_local std::vector<std::string_view> lines;
    lines.clear();
    const RectTransform* rt = rectTransform();
    BreakLines(rt ? rt->rect().width : 0, lines);
    return static_cast<float>(lines.size()) * TextMeasurer::Current().LineHeight(font, fontSize) *
           lineSpacing;
}

void Text::BreakLines(float width, std::vector<std::string_view>& out) const {
    const TextMeasurer& measure = TextMeasurer::Current();
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
    std::string_view rest = text;
    while (true) {
        const std::size_t end = rest.find('\n');
        std::string_view paragraph = rest.substr(0, end);
        while (wrap && measure.Width(paragraph, font, fontSize) > width) {
            // The longest prefix that fits, preferring to end it at a space.
            std::size_t fit = 0, lastSpace = std::string_view::npos;
            for (std::size_t i = NextCodePoint(paragraph, 0); i <= paragraph.size();
                 i = NextCodePoint(paragraph, i)) {
                if (measure.Width(paragraph.substr(0, i), font, fontSize) > width) break;
                fit = i;
                if (i < paragraph.size() && paragraph[i] == ' ') lastSpace = i;
            }
            if (fit == 0) fit = NextCodePoint(paragraph, 0); // a single code point wider than the line
            const std::size_t cut = lastSpace != std::string_view::npos ? lastSpace : fit;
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
