/*
 * Hands out the installed text metrics, or the built-in estimate while none is installed. The
 * estimate ignores the font name: "abc" at size 20 is 3 * 20 * 0.5 = 30 wide, with a line height
 * of 24.
 */
#include "engine/ui/TextMeasurer.h"

namespace engine {

namespace {

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    // Every byte except a UTF-8 continuation byte (10xxxxxx) starts a code point, so an accented
    // letter of two bytes counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

class EstimatingMeasurer final : public TextMeasurer {
public:
    float Width(std::string_view text, std::string_view, int fontSize) const override {
        return static_cast<float>(CountCodePoints(text)) * static_cast<float>(fontSize) * 0.5f;
    }
    float LineHeight(std::string_view, int fontSize) const override {
        return static_cast<float>(fontSize) * 1.2f;
    }
};

const EstimatingMeasurer estimate;
const TextMeasurer* installed = nullptr;

} // namespace

const TextMeasurer& TextMeasurer::Current() {
    return installed ? *installed : estimate;
}

void TextMeasurer::Install(const TextMeasurer* measurer) {
    installed = measurer;
}

} // namespace engine
