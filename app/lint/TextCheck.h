#pragma once

#include <array>
#include <string_view>

namespace app {

class LintContent;
class LintReport;

// Texts: every text dictionary has all five languages; every character is drawn by the face the
// renderer would choose for it; a text on a UI rectangle of fixed size fits it, wrapped as the
// game wraps it and measured with the real fonts, in every language.
class TextCheck {
public:
    static constexpr std::array<std::string_view, 5> Languages = {"zh-cn", "zh-hk", "jp", "ko", "en"};

    static void Run(const LintContent& content, LintReport& report);
};

} // namespace app
