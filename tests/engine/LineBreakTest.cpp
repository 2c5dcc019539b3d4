#include "engine/render/FontLibrary.h"
#include "engine/render/TextStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Every character of these texts is three bytes of UTF-8, so a line's first and last characters
// are its first and last three bytes.
const std::array<std::string, 7> kClosing = {"。", "，", "、", "！", "？", "」", "）"};

bool IsClosing(const std::string& character) {
    return std::find(kClosing.begin(), kClosing.end(), character) != kClosing.end();
}

struct BreakCase {
    const char* name;
    const char* text;
};

class LineBreakTest : public ::testing::TestWithParam<BreakCase> {
protected:
    engine::FontLibrary& fonts = engine::FontLibrary::Instance();
    engine::TextStyle style;
};

// Swept over widths from two characters to a dozen, so that each mark falls at a line's end at
// some width.
TEST_P(LineBreakTest, NoLineBeginsWithClosingPunctuationWhichHangsAtTheEndInstead) {
    const std::string text = GetParam().text;
    style.wrap = true;
    std::vector<engine::FontLibrary::Line> lines;
    int hung = 0;
    for (int width = 40; width <= 300; width += 2) {
        style.width = static_cast<float>(width);
        fonts.BreakLines(text, style, lines);
        std::string joined;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string line = text.substr(lines[n].begin, lines[n].end - lines[n].begin);
            joined += line;
            ASSERT_GE(line.size(), 3u) << "width " << width;
            if (n > 0) {
                EXPECT_FALSE(IsClosing(line.substr(0, 3))) << "width " << width << ": line " << line;
            }
            if (lines[n].width > width) {
                EXPECT_TRUE(IsClosing(line.substr(line.size() - 3))) << "width " << width << ": " << line;
                ++hung;
            }
        }
        EXPECT_EQ(joined, text) << "width " << width << ": nothing is lost or repeated";
    }
    EXPECT_GT(hung, 0) << "no width made a mark hang: the sweep tested nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cjk, LineBreakTest,
    ::testing::Values(BreakCase{"Chinese", "打开那扇门。然后离开，走进房间！钥匙在哪里？桌子上、抽屉里。"},
                      BreakCase{"Japanese", "ドアを開けよう。「鍵」はどこ？机の上、引き出しの中（たぶん）。"},
                      BreakCase{"MarksInARow", "门开了」。钥匙呢？！找到了），走吧。"}),
    [](const auto& param) { return std::string(param.param.name); });

// Texts mixing scripts put ASCII marks after ideographs: those never begin a line either, while in
// Latin text a mark still goes with its word (no line there is wider than its box).
TEST(LineBreakAsciiMarks, AfterAnIdeographTheyHangAndInLatinTextTheyGoWithTheirWord) {
    engine::FontLibrary& fonts = engine::FontLibrary::Instance();
    engine::TextStyle style;
    style.wrap = true;
    const std::string mixed = "打开那扇门,然后离开.走进房间!钥匙在哪里?桌子上;抽屉里:好的)";
    const std::string latin = "Open the door, then leave. Where is the key? On the desk; in it: yes!";
    const std::string marks = ",.:;?!)";
    std::vector<engine::FontLibrary::Line> lines;
    int hung = 0;
    for (int width = 40; width <= 300; width += 2) {
        style.width = static_cast<float>(width);
        for (const std::string* text : {&mixed, &latin}) {
            fonts.BreakLines(*text, style, lines);
            std::string joined;
            for (std::size_t n = 0; n < lines.size(); ++n) {
                const std::string line = text->substr(lines[n].begin, lines[n].end - lines[n].begin);
                joined +=
                    text->substr(lines[n].begin,
                                 (n + 1 < lines.size() ? lines[n + 1].begin : text->size()) - lines[n].begin);
                ASSERT_FALSE(line.empty()) << "width " << width;
                if (n > 0 && text == &mixed) {
                    EXPECT_EQ(marks.find(line[0]), std::string::npos) << "width " << width << ": " << line;
                }
                if (text == &latin) {
                    EXPECT_LE(lines[n].width, width) << "width " << width << ": " << line;
                }
                if (text == &mixed && lines[n].width > width) ++hung;
            }
            EXPECT_EQ(joined, *text) << "width " << width << ": nothing is lost or repeated";
        }
    }
    EXPECT_GT(hung, 0) << "no width made a mark hang: the sweep tested nothing";
}

} // namespace
