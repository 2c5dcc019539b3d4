#pragma once

#include <string_view>

namespace engine {

// Text metrics in canvas units, provided by the text renderer. Until one is installed an
// estimate is used (every code point half the font size wide), so layout works headless.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual float Width(std::string_view text, std::string_view font, int fontSize) const = 0;
    virtual float LineHeight(std::string_view font, int fontSize) const = 0;

    static const TextMeasurer& Current();
    // Not owned; null restores the estimate. The measurer must outlive its installation.
    static void Install(const TextMeasurer* measurer);
};

} // namespace engine
